/*
 * Runs one parse as a loop over the lines. Each line is first tested as an error page or search
 * list, then goes to the header keys until the header is done; after that the body keys see it,
 * and the station keys get it only if the body keys did not take it.
 */
#include "feed/metar_parser.h"

#include "feed/body_keys.h"
#include "feed/feed_end.h"
#include "feed/header_keys.h"
#include "feed/metar_parse_state.h"
#include "feed/non_feed_pages.h"
#include "feed/station_blocks.h"

Feed_answer Read_home_feed(Feed_line_source& lines, std::time_t now, Home_feed_records into) {
    Metar_parse_state st(into.location, into.conditions);
    st.now = now;
    st.looking_up = into.looking_up;

    Conditions_record& out = into.conditions;
    out.No_rows = 0;
    out.Cicon.clear();
    for (int d = 1; d <= Forecast_days; ++d) out.Ficon[d].clear();

    std::string_view line;
    while (lines.Next(line)) {
        if (Non_feed_page_line(line, st.looking_up, st.answer)) return st.answer;
        if (!st.header_done) {
            if (Header_line(st, line) == Line_outcome::Stop) return st.answer;
        } else if (!Body_line(st, line)) {
            Station_line(st, line);
        }
    }
    // Reached only when the lines run out: a non-feed page or a header stop has already returned
    // without this step.
    End_of_feed(st);
    return st.answer;
}

Feed_answer Read_home_feed_file(const char* path, std::time_t now, Home_feed_records into) {
    Feed_file_lines lines(path);
    if (!lines.Is_open()) return {};
    return Read_home_feed(lines, now, into);
}
