#include "service/picture_addresses.h"

#include <charconv>

#include "service/shared/text_utils.h"

namespace nimbrel_service {

namespace {

constexpr int kAnimationFrames = 6;

struct MapType {
    const char* code;
    const char* label;
};

constexpr MapType kMapTypes[] = {
    {"st", "Temperature"}, {"wc", "Windchill"},       {"hi", "Heat Index"},   {"rh", "Humidity"},
    {"dp", "Dew Point"},   {"uv", "UV"},              {"ws", "Wind"},         {"jt", "Jet Stream"},
    {"rd", "Radar"},       {"vs", "Visibility"},      {"vi", "Visibility Sat"}, {"ir", "Infrared Sat"},
    {"sf", "Fronts"},      {"snow", "Snow"},          {"ozone", "Air Quality"}, {"flu", "Flu"},
};

// Region, country and radar site codes: 1 to 8 letters or digits.
bool is_area_code(std::string_view code) {
    if (code.empty() || code.size() > 8) return false;
    for (char c : code) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!ok) return false;
    }
    return true;
}

int int_param(const QueryParams& params, const std::string& key, int fallback, int low, int high) {
    std::string text = param(params, key);
    int value = fallback;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || value < low || value > high) return fallback;
    return value;
}

// "2xsw_st.gif", "2xsw_st_anim.gif", "sw_jt_anim.gif", "2xradarsw.gif", "2xradarsw_anim.gif".
std::optional<PictureRequest> map_picture(std::string_view name) {
    if (!ends_with(name, ".gif")) return std::nullopt;
    name.remove_suffix(4);
    PictureRequest request;
    if (ends_with(name, "_anim")) {
        name.remove_suffix(5);
        request.frames = kAnimationFrames;
    }
    if (starts_with(name, "2x")) name.remove_prefix(2);
    if (starts_with(name, "radar") && name.find('_') == std::string_view::npos) {
        request.kind = PictureKind::RegionalRadar;
        request.area = to_lower(name.substr(5));
        if (!is_area_code(request.area)) return std::nullopt;
        return request;
    }
    std::size_t cut = name.find('_');
    if (cut == std::string_view::npos) return std::nullopt;
    request.area = to_lower(name.substr(0, cut));
    request.type = to_lower(name.substr(cut + 1));
    if (!is_area_code(request.area) || !map_type_label(request.type)) return std::nullopt;
    return request;
}

std::optional<PictureRequest> site_radar(const QueryParams& params) {
    PictureRequest request;
    request.kind = PictureKind::SiteRadar;
    request.area = to_lower(param(params, "station"));
    if (!is_area_code(request.area)) return std::nullopt;
    request.frames = int_param(params, "num", 1, 1, 12);
    request.delay_cs = int_param(params, "delay", 50, 2, 500);
    request.label = replace_all(param(params, "label"), "_", " ");
    if (request.label.size() > 40) request.label.resize(40);
    return request;
}

}  // namespace

const char* map_type_label(std::string_view code) {
    for (const auto& type : kMapTypes) {
        if (code == type.code) return type.label;
    }
    return nullptr;
}

std::optional<PictureRequest> picture_for(std::string_view path, const QueryParams& params) {
    static const std::pair<const char*, PictureKind> kFixed[] = {
        {"data/severe/current_severe_nostatefarm.gif", PictureKind::SevereNow},
        {"data/severe/today_severeforecast.gif", PictureKind::SevereToday},
        {"data/severe/tomorrow_severeforecast.gif", PictureKind::SevereTomorrow},
        {"data/severe/current_REP_nostatefarm.gif", PictureKind::StormReports},
        {"data/images/tropical.gif", PictureKind::Tropical},
        {"Nimbrel/linkicon.gif", PictureKind::BrandIcon},
    };
    for (const auto& [fixed, kind] : kFixed) {
        if (path == fixed) {
            PictureRequest request;
            request.kind = kind;
            return request;
        }
    }
    if (starts_with(path, "data/640x480/")) return map_picture(path.substr(13));
    if (path == "cgi-bin/radar/CRVNIDS") return site_radar(params);
    return std::nullopt;
}

std::string picture_key(const PictureRequest& request) {
    return std::to_string(static_cast<int>(request.kind)) + "|" + request.area + "|" + request.type +
           "|" + request.label + "|" + std::to_string(request.frames) + "|" +
           std::to_string(request.delay_cs);
}

}  // namespace nimbrel_service
