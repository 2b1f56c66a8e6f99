// Feeds the live gateway's four JSON translators (airport reports, forecast,
// place lookup, radar points) the same arbitrary bytes. Besides the
// sanitizers' checks: every feed line the gateway writes from them is one
// short line of a key, a colon and a value, the place and radar texts carry
// no line end or colon, and the program's own parser reads the feed the
// gateway builds, with at most its 200 station rows.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "feed/metar_parser.h"
#include "feed/quiet_feed_actions.h"
#include "feed/records.h"
#include "live/feed_sections.h"
#include "live/forecast.h"
#include "live/place.h"
#include "live/radar_site.h"
#include "live/report.h"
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

    const std::string feed = nimbrel_service::build_feed(feed_parts(answers), nimbrel_service::FeedRequest{});
    Check_lines(feed);
    Reset_records();
    Quiet_feed_actions actions;
    if (Process_metar_text(feed, answers.now, actions) != 1 || No_rows > Max_rows) std::abort();
    return 0;
}
