// One answer of the sample service, before any fault mode changes it.
#pragma once

#include <string>

namespace nimbrel_service {

struct Answer {
    int status = 200;
    std::string content_type = "text/plain";
    std::string body;
    // Sent as the Location header (a redirect), when not empty.
    std::string location;
    // No answer at all: the connection is reset instead. The client counts
    // no answer and keeps what it had (the live gateway's advisories, when
    // nothing young enough is known).
    bool cut_short = false;
};

// Feeds, lists and other key-and-value texts.
Answer text_answer(std::string body, int status = 200);
// Pages meant for a browser view or the user's web browser.
Answer html_answer(std::string body, int status = 200);
// Map, radar and advisory pictures.
Answer gif_answer(std::string bytes);

}  // namespace nimbrel_service
