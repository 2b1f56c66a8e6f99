#include "feed/metar_parser.h"

#include "feed/body_keys.h"
#include "feed/feed_end.h"
#include "feed/header_keys.h"
#include "feed/metar_parse_state.h"
#include "feed/non_feed_pages.h"
#include "feed/station_blocks.h"

int Process_metar_lines(Feed_line_source& lines, std::time_t now, Feed_actions& actions,
                        Home_feed_records into) {
    Metar_parse_state st(into.location, into.conditions);
    st.now = now;
    st.actions = &actions;

    Conditions_record& out = into.conditions;
    out.No_rows = 0;
    out.Cicon.clear();
    for (int d = 1; d <= Forecast_days; ++d) out.Ficon[d].clear();

    std::string_view line;
    while (lines.Next(line)) {
        int result = 0;
        if (Non_feed_page_line(line, actions, result)) return result;
        if (!st.header_done) {
            if (Header_line(st, line) == Line_outcome::Stop) return 0;
        } else if (!Body_line(st, line)) {
            Station_line(st, line);
        }
    }
    return End_of_feed(st);
}

int Process_metar_lines(Feed_line_source& lines, std::time_t now, Feed_actions& actions) {
    return Process_metar_lines(lines, now, actions, {Shown_location, Conditions});
}

int Process_metar_text(std::string_view feed, std::time_t now, Feed_actions& actions) {
    Feed_text_lines lines(feed);
    return Process_metar_lines(lines, now, actions);
}

int Process_metar_file(const char* path, std::time_t now, Feed_actions& actions,
                       Home_feed_records into) {
    Feed_file_lines lines(path);
    if (!lines.Is_open()) return 0;
    return Process_metar_lines(lines, now, actions, into);
}

int Process_metar_file(const char* path, std::time_t now, Feed_actions& actions) {
    return Process_metar_file(path, now, actions, {Shown_location, Conditions});
}
