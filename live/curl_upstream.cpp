#include "live/curl_upstream.h"

#include <curl/curl.h>

#include <strings.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string_view>
#include <ctime>

namespace nimbrel_live {

namespace {

constexpr long kMostRetryAfterSeconds = 3600;

struct Transfer {
    std::string body;
    std::size_t most_bytes = 0;
    bool too_large = false;
    long retry_after_seconds = 0;
};

std::size_t take_body(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    if (t->body.size() + bytes > t->most_bytes) {
        t->too_large = true;
        return 0;  // ends the transfer
    }
    t->body.append(data, bytes);
    return bytes;
}

// "Retry-After: 120" or "Retry-After: <HTTP date>", kept as seconds from now.
std::size_t take_header(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    std::string_view line(data, bytes);
    constexpr std::string_view key = "retry-after:";
    if (line.size() > key.size() && strncasecmp(line.data(), key.data(), key.size()) == 0) {
        std::string value(line.substr(key.size()));
        char* end = nullptr;
        long seconds = std::strtol(value.c_str(), &end, 10);
        if (end == value.c_str()) {
            const time_t when = curl_getdate(value.c_str(), nullptr);
            seconds = when > 0 ? static_cast<long>(when - time(nullptr)) : 0;
        }
        t->retry_after_seconds = seconds < 0 ? 0 : std::min(seconds, kMostRetryAfterSeconds);
    }
    return bytes;
}

}  // namespace

Fetched::Outcome outcome_of_status(long status) {
    if ((status >= 200 && status < 300) || status == 404) return Fetched::Outcome::Answer;
    if (status == 429 || (status >= 500 && status < 600)) return Fetched::Outcome::Throttled;
    return Fetched::Outcome::Failed;
}

CurlUpstream::CurlUpstream(CurlSettings settings) : settings_(std::move(settings)) {
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

Fetched CurlUpstream::get(const std::string& url, const std::string& accept) {
    Fetched fetched;
    CURL* curl = curl_easy_init();
    if (!curl) return fetched;
    Transfer transfer;
    transfer.most_bytes = settings_.most_bytes;
    const std::string accept_header = "Accept: " + accept;
    curl_slist* headers = curl_slist_append(nullptr, accept_header.c_str());

    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, settings_.user_agent.c_str());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings_.connect_timeout.count()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(settings_.timeout.count()));
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");  // whatever compression libcurl reads
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, take_body);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, take_header);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);

    const CURLcode result = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);

    fetched.status = status;
    fetched.retry_after_seconds = transfer.retry_after_seconds;
    if (result != CURLE_OK || transfer.too_large) return fetched;  // Failed
    fetched.outcome = outcome_of_status(status);
    if (fetched.outcome == Fetched::Outcome::Answer) fetched.body = std::move(transfer.body);
    return fetched;
}

}  // namespace nimbrel_live
