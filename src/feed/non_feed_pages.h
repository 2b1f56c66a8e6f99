#pragma once
// The service's answers that are not a feed: its error pages and the list of
// places that answers a search.
#include <string_view>

#include "feed/feed_actions.h"

// If `line` marks an error page or a search list, acts on it and returns true
// with the parse's result in `result`: an error page shows its pop-up and
// brings the home location back (-1); a search list goes to the list window
// (0). "city not found", "/Region/" and "The page cannot be displayed" count
// only while a location is being looked up (Find_location_flag);
// "Internal Server Error" counts always.
bool Non_feed_page_line(std::string_view line, Feed_actions& actions, int& result);

// A search whose request cannot be sent ends as a server error page does:
// its pop-up, then the home location back. Returns -1.
int Search_not_sent(Feed_actions& actions);
