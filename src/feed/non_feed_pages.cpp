#include "feed/non_feed_pages.h"

#include "base/popups.h"
#include "base/text_values.h"
#include "feed/records.h"

namespace {

int Error_page(Feed_actions& actions, const char* title, const char* text) {
    Find_location_flag = 0;
    MessagePopup(title, text);
    actions.Go_home_function();
    return -1;
}

}  // namespace

int Search_not_sent(Feed_actions& actions) {
    return Error_page(actions, "Server Error", "Server Error. Please try again later...");
}

bool Non_feed_page_line(std::string_view line, Feed_actions& actions, int& result) {
    if (Find_location_flag && Contains(line, "city not found")) {
        result = Error_page(actions, "City Error", "Location not found. Select another city...");
    } else if (Find_location_flag && Contains(line, "/Region/")) {
        result = Error_page(actions, "Region Error",
                            "Location not specific enough for search. Select a specific city...");
    } else if (Contains(line, "Internal Server Error") ||
               (Find_location_flag && Contains(line, "The page cannot be displayed"))) {
        result = Error_page(actions, "Server Error", "Server Error. Please try again later...");
    } else if (Contains(line, "RESULTS=list")) {
        actions.Generate_list_data();
        result = 0;
    } else {
        return false;
    }
    return true;
}
