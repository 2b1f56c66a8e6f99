/*
 * Recognises answers that are not a feed by phrases found anywhere in a line, and writes the
 * outcome into the caller's answer. The tests run in order and the first match decides.
 */
#include "feed/non_feed_pages.h"

#include "base/text_values.h"

namespace {

// The result is true in every case, so a caller can fill the answer and report the match in one
// return.
bool Error_page(Feed_answer& answer, const char* title, const char* text) {
    answer.kind = Feed_answer_kind::Error_page;
    answer.error_title = title;
    answer.error_text = text;
    return true;
}

}  // namespace

Feed_answer Search_not_sent() {
    Feed_answer answer;
    Error_page(answer, "Server Error", "Server Error. Please try again later...");
    return answer;
}

bool Non_feed_page_line(std::string_view line, bool looking_up, Feed_answer& answer) {
    if (looking_up && Contains(line, "city not found"))
        return Error_page(answer, "City Error", "Location not found. Select another city...");
    if (looking_up && Contains(line, "/Region/"))
        return Error_page(answer, "Region Error",
                          "Location not specific enough for search. Select a specific city...");
    if (Contains(line, "Internal Server Error") ||
        (looking_up && Contains(line, "The page cannot be displayed")))
        return Error_page(answer, "Server Error", "Server Error. Please try again later...");
    // A list sets only the kind; the error title and text stay as they were.
    if (Contains(line, "RESULTS=list")) {
        answer.kind = Feed_answer_kind::Place_list;
        return true;
    }
    return false;
}
