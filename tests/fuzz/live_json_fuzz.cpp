// Feeds the live gateway's JSON translators (airport reports, forecast,
// place lookup, radar points, advisories, the almanac's daily values, search
// answers) the same arbitrary bytes. Besides the sanitizers' checks: every
// feed line the gateway writes from them is one short line of a key, a colon
// and a value, the place and radar texts carry no line end or colon, the
// program's own parser reads the feed the gateway builds, with at most its
// 200 station rows, its advisory reader reads the advisories at a level of
// the table with no line it would read in pieces, and its list reader takes
// every place of a search list.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "alerts/advisory_parse.h"
#include "app/home_feed_steps.h"
#include "feed/feed_lines.h"
#include "feed/metar_parser.h"
#include "feed/records.h"
#include "feed/search_list.h"
#include "live/advisories.h"
#include "live/almanac.h"
#include "live/feed_sections.h"
#include "live/forecast.h"
#include "live/place.h"
#include "live/radar_site.h"
#include "live/report.h"
#include "live/search.h"
#include "service/shared/feed_address.h"
#include "service/shared/text_utils.h"

namespace {

void Check_text(const std::string& text) {
    if (text.find_first_of("\n\r:") != std::string::npos || text.size() > 80) std::abort();
}

// One line of a key, a colon and a value, short enough to be read whole.
void Check_lines(const std::string& feed) {
    for (const std::string& line : nimbrel_service::split_lines(feed)) {
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos || colon == 0 || line.size() > 150) std::abort();
        for (unsigned char c : line)
            if (c < 0x20 || c == 0x7F) std::abort();
    }
}

// "RESULTS=list", then "DB.<n>.<key>=<word>" lines, each short and whole.
void Check_list(const std::string& list) {
    const std::vector<std::string> lines = nimbrel_service::split_lines(list);
    if (lines.empty() || lines.front() != "RESULTS=list") std::abort();
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.rfind("DB.", 0) != 0 || line.find('=') == std::string::npos || line.size() > 150) std::abort();
        for (unsigned char c : line)
            if (c <= 0x20 || c == 0x7F) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view json(reinterpret_cast<const char*>(data), size);
    using namespace nimbrel_live;

    for (const char* rest : {"85377", "WA/Port_Alder.html", "gb/Alderwick.html", "global/stations/X_Y.html"}) {
        const auto results = read_geocoding(json);
        if (!results) continue;
        if (auto place = choose_place(*results, *nimbrel_service::read_feed_place(rest))) {
            Check_text(place->city);
            Check_text(place->timezone);
        }
    }
    if (auto site = read_points(json)) {
        if (site->nexrad.size() > 3 || site->state.size() > 2) std::abort();
    }

    SourceAnswers answers;
    answers.place.city = "Copper Mesa";
    answers.place.state = "AZ";
    answers.place.country = "US";
    answers.place.lat = 33.7914;
    answers.place.lon = -111.9637;
    answers.now = 1718139600;
    answers.forecast = read_forecast(json);
    if (answers.forecast && answers.forecast->days.size() > kForecastDays) std::abort();
    if (auto site = read_points(json)) answers.radar = site;
    if (auto reports = read_reports(json)) answers.reports = std::move(*reports);

    if (auto alerts = read_alerts(json)) {
        const std::string text = advisory_text(*alerts, answers.now);
        for (const std::string& line : nimbrel_service::split_lines(text))
            if (line.size() >= Warning_piece_max) std::abort();
        const Advisory_parse shown = Process_warning_text(text);
        if (shown.Warning_flag < 0 || shown.Warning_flag > 4) std::abort();
        if ((shown.Warning_flag > 0) != Has_warning_type(text)) std::abort();
    }
    if (auto results = read_geocoding(json)) {
        const std::vector<GeoResult> matches = search_matches(*results, plan_search("Alder"));
        const std::string list = search_list(matches);
        Check_list(list);
        Feed_text_lines lines(list);
        if (Read_list_entries(lines).size() > matches.size()) std::abort();
        for (const GeoResult& r : matches) Check_lines(place_header(r));
    }
    std::vector<std::string> almanac;
    if (auto series = read_daily_series(json); series && series->size() < 4000) {
        const Climate climate = climate_of(*series, 2024, {1991, 2020, 3, 1});
        const Precipitation to_date = precipitation_to_date(*series, nullptr, {2024, 6, 11});
        almanac = almanac_lines(climate.days[static_cast<std::size_t>(calendar_index(6, 11))], to_date);
        if (!read_climate_file(climate_file_text(climate))) std::abort();
    }

    nimbrel_service::FeedParts parts = feed_parts(answers);
    parts.conditions.insert(parts.conditions.end(), almanac.begin(), almanac.end());
    const std::string feed = nimbrel_service::build_feed(parts, nimbrel_service::FeedRequest{});
    Check_lines(feed);
    Reset_records();
    Quiet_home_feed_steps actions;
    if (Process_metar_text(feed, answers.now, actions) != 1 || Conditions.No_rows > Max_rows) std::abort();
    return 0;
}
