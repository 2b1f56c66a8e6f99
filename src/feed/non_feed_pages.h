#pragma once
// The service's answers that are not a feed: its error pages and the list of
// places that answers a search.
#include <string_view>

#include "feed/feed_answer.h"

// True if `line` marks an error page or a search list, whose kind (and, for
// an error page, pop-up) it then writes into `answer`. "city not found",
// "/Region/" and "The page cannot be displayed" count only while a location is
// being looked up (`looking_up`); "Internal Server Error" counts always.
bool Non_feed_page_line(std::string_view line, bool looking_up, Feed_answer& answer);

// A search whose request cannot be sent ends as a server error page does.
Feed_answer Search_not_sent();
