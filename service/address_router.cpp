#include "service/address_router.h"

#include "service/shared/feed_address.h"
#include "service/shared/feed_builder.h"
#include "service/search_answers.h"
#include "service/shared/text_utils.h"
#include "service/time_shift.h"

namespace nimbrel_service {

namespace {

constexpr std::string_view kGlobalPrefix = "global/stations/";

// The sample place a location address (the part after "auto/tessaly/")
// names, or null.
const Place* location_place(std::string_view rest, const SampleLibrary& library, bool& international) {
    const std::optional<FeedPlace> named = read_feed_place(rest);
    international = named && named->form == FeedPlace::Form::International;
    if (!named) return nullptr;
    switch (named->form) {
        case FeedPlace::Form::International: return library.place_by_wmo(named->station);
        case FeedPlace::Form::CityState: return library.place_by_city_and_state(named->city, named->state);
        case FeedPlace::Form::Zip: return library.place_by_zip(named->zip);
    }
    return nullptr;
}

std::string with_base(std::string text, const RouteContext& context) {
    return replace_all(std::move(text), "{base}", context.base);
}

Answer promo_page(const std::string& name, const RouteContext& context) {
    return html_answer(replace_all(context.library.page("promo.html"), "{place}", html_escape(name)));
}

Answer promo_page(const Place& place, const RouteContext& context) {
    return promo_page(place.state.empty() ? place.city : place.city + ", " + place.state, context);
}

// The right-hand pane of a place the samples do not hold (the brand's default
// address names one): the place as its address gives it, "ST/City_Name.html"
// read as "City Name, ST".
Answer promo_page_for_address(std::string_view rest, const RouteContext& context) {
    std::string name = "your area";
    const std::size_t slash = rest.find('/');
    if (starts_with(rest, kGlobalPrefix)) {
        rest.remove_prefix(kGlobalPrefix.size());
        name = "station " + std::string(rest.substr(0, rest.find('.')));
    } else if (slash != std::string_view::npos && ends_with(rest, ".html")) {
        std::string city(rest.substr(slash + 1, rest.size() - slash - 1 - 5));
        for (char& c : city) if (c == '_') c = ' ';
        name = city + ", " + std::string(rest.substr(0, slash));
    } else if (is_zip(rest)) {
        name = "ZIP code " + std::string(rest.substr(0, 5));
    }
    return promo_page(name, context);
}

Answer location_answer(const Place& place, bool international, const QueryParams& params,
                       const RouteContext& context) {
    if (has_param(params, "PROMO")) return promo_page(place, context);
    if (param(params, "Warning") == "1") {
        return text_answer(context.library.advisory(context.advisory_level(place)));
    }
    const FeedParts parts = split_feed(place.feed);
    const FeedRequest request = feed_request(params);
    const bool station = asks_for_station(params, international);
    std::string text = station ? build_station_answer(parts, request) : build_feed(parts, request);
    if (text.empty()) return text_answer("station not found\n", 404);
    return text_answer(with_base(shift_to_now(text, context.now, place.utc_offset_hours, place.summer_time), context));
}

std::string upgrade_file(const RouteContext& context) {
    std::string text = context.library.upgrade();
    if (!context.latest_version.empty()) {
        // Field 2 of the first line is the newest version.
        std::size_t first = text.find(',');
        std::size_t second = first == std::string::npos ? first : text.find(',', first + 1);
        if (second != std::string::npos) text.replace(first + 1, second - first - 1, context.latest_version);
    }
    return with_base(std::move(text), context);
}

// Web pages the program opens in a browser: service links, station pages,
// the street map ("maps/map.adp").
bool is_page_path(std::string_view path) {
    for (std::string_view ending : {".html", ".asp", ".adp", ".php", "/"}) {
        if (ends_with(path, ending)) return true;
    }
    return path.empty();
}

Answer plain_page(std::string_view path, const RouteContext& context) {
    std::string title = path.empty() ? "Weather service home" : std::string(path);
    return html_answer(replace_all(context.library.page("page.html"), "{title}", html_escape(title)));
}

}  // namespace

Answer route(std::string_view path, const QueryParams& params, const RouteContext& context) {
    const SampleLibrary& library = context.library;
    if (starts_with(path, kLocationPrefix)) {
        bool international = false;
        const Place* place = location_place(path.substr(kLocationPrefix.size()), library, international);
        if (place) return location_answer(*place, international, params, context);
        if (has_param(params, "PROMO")) return promo_page_for_address(path.substr(kLocationPrefix.size()), context);
        if (!is_page_path(path) || has_param(params, "METAR") || has_param(params, "Warning")) {
            return html_answer(library.search_page("city_not_found.html"), 404);
        }
    }
    if (path == "cgi-bin/findweather/getForecast") return answer_search(library, param(params, "query"));
    if (path == "autoasp/tessaly/brandprefs.php") {
        return text_answer(with_base(library.brand(param(params, "brand")), context));
    }
    if (path == "autoasp/downloads/upgrade.html") return text_answer(upgrade_file(context));
    if (path == "Nimbrel/banner.html") return html_answer(library.page("banner.html"));
    if (path == "Nimbrel/TessalyWeather.html") return html_answer(library.page("logo.html"));
    if (auto picture = picture_for(path, params)) return gif_answer(context.pictures.get(*picture));
    if (is_page_path(path)) return plain_page(path, context);
    return text_answer("Not Found\n", 404);
}

}  // namespace nimbrel_service
