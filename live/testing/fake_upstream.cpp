#include "live/testing/fake_upstream.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#ifndef NIMBREL_LIVE_RECORDED
#define NIMBREL_LIVE_RECORDED "recorded"
#endif

namespace nimbrel_live_testing {

namespace {

using Json = nlohmann::json;

struct RecordedPlace {
    std::string key;
    double lat = 0, lon = 0;
};

struct Rule {
    Fault fault = Fault::None;
    int left = 0;  // 0: until cleared
};

struct SetAnswer {
    int status = 200;
    std::string body;
};

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<RecordedPlace> read_places(const std::string& folder) {
    std::vector<RecordedPlace> places;
    std::istringstream lines(read_file(folder + "/places.txt"));
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        RecordedPlace p;
        if (words >> p.key >> p.lat >> p.lon) places.push_back(p);
    }
    return places;
}

std::string source_of(const std::string& path) {
    if (path == "/v1/search") return "geocoding";
    if (path == "/api/data/metar") return "reports";
    if (path == "/v1/forecast") return "forecast";
    if (path.rfind("/points/", 0) == 0) return "points";
    return "";
}

// A name as the recorded file names have it, or empty when it holds a byte
// no file name of theirs has.
std::string file_word(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == ' ') c = '_';
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return "";
        out.push_back(c);
    }
    return out;
}

}  // namespace

std::string default_recorded_folder() { return NIMBREL_LIVE_RECORDED; }

struct FakeUpstream::Impl {
    std::string folder;
    std::function<std::time_t()> clock;
    std::vector<RecordedPlace> places;
    httplib::Server server;
    std::thread listener;
    int port = 0;

    mutable std::mutex mutex;
    std::map<std::string, Rule> rules;  // by source; "" for every source
    std::map<std::string, SetAnswer> answers;
    std::map<std::string, int> counts;
    std::string user_agent;
    int stall_ms = 8000;
    bool stopping = false;
    std::condition_variable stopped;

    Fault take_fault(const std::string& source);
    void answer(const httplib::Request& request, httplib::Response& response);
    void recorded(const std::string& source, const httplib::Request& request, httplib::Response& response);
    const RecordedPlace* nearest(double lat, double lon, double within) const;
    std::string reports_in_box(const std::string& box) const;
    std::string reports_of_station(const std::string& id) const;
    std::string moved_to_now(const std::string& json) const;
    void stall();
};

Fault FakeUpstream::Impl::take_fault(const std::string& source) {
    std::lock_guard<std::mutex> lock(mutex);
    for (const std::string& key : {source, std::string()}) {
        auto found = rules.find(key);
        if (found == rules.end()) continue;
        const Fault fault = found->second.fault;
        if (found->second.left > 0 && --found->second.left == 0) rules.erase(found);
        return fault;
    }
    return Fault::None;
}

const RecordedPlace* FakeUpstream::Impl::nearest(double lat, double lon, double within) const {
    const RecordedPlace* best = nullptr;
    double best_distance = within;
    for (const RecordedPlace& p : places) {
        const double d = std::hypot(p.lat - lat, p.lon - lon);
        if (d <= best_distance) {
            best = &p;
            best_distance = d;
        }
    }
    return best;
}

std::string FakeUpstream::Impl::moved_to_now(const std::string& json) const {
    Json reports = Json::parse(json, nullptr, false);
    if (!reports.is_array()) return json;
    const std::time_t now = clock ? clock() : std::time(nullptr);
    for (Json& r : reports)
        if (r.is_object() && r["obsTime"].is_number()) r["obsTime"] = r["obsTime"].get<long long>() + (now - kRecordedAt);
    return reports.dump(2);
}

std::string FakeUpstream::Impl::reports_in_box(const std::string& box) const {
    double b[4] = {};
    if (std::sscanf(box.c_str(), "%lf,%lf,%lf,%lf", &b[0], &b[1], &b[2], &b[3]) != 4) return "[]";
    for (const RecordedPlace& p : places) {
        if (p.lat >= b[0] && p.lat <= b[2] && p.lon >= b[1] && p.lon <= b[3])
            return moved_to_now(read_file(folder + "/reports/" + p.key + ".json"));
    }
    return "[]";
}

std::string FakeUpstream::Impl::reports_of_station(const std::string& id) const {
    Json found = Json::array();
    for (const RecordedPlace& p : places) {
        Json reports = Json::parse(read_file(folder + "/reports/" + p.key + ".json"), nullptr, false);
        if (!reports.is_array()) continue;
        for (const Json& r : reports)
            if (r.is_object() && r.value("icaoId", "") == id) found.push_back(r);
    }
    return moved_to_now(found.dump(2));
}

void FakeUpstream::Impl::recorded(const std::string& source, const httplib::Request& request,
                                  httplib::Response& response) {
    const auto number = [&](const char* key) { return std::atof(request.get_param_value(key).c_str()); };
    if (source == "geocoding") {
        std::string name = file_word(request.get_param_value("name"));
        const std::string country = file_word(request.get_param_value("countryCode"));
        std::string body = name.empty() ? "" : read_file(folder + "/geocoding/" + name +
                                                        (country.empty() ? "" : "@" + country) + ".json");
        response.set_content(body.empty() ? "{\"generationtime_ms\":0.21}" : body, "application/json");
    } else if (source == "reports") {
        const std::string body = request.has_param("ids") ? reports_of_station(request.get_param_value("ids"))
                                                          : reports_in_box(request.get_param_value("bbox"));
        response.set_content(body, "application/json");
    } else if (source == "forecast") {
        const RecordedPlace* p = nearest(number("latitude"), number("longitude"), 1.0);
        if (!p) {
            response.status = 400;
            response.set_content("{\"error\":true,\"reason\":\"No data for this place\"}", "application/json");
            return;
        }
        response.set_content(read_file(folder + "/forecast/" + p->key + ".json"), "application/json");
    } else {
        double lat = 0, lon = 0;
        std::sscanf(request.path.c_str(), "/points/%lf,%lf", &lat, &lon);
        const RecordedPlace* p = nearest(lat, lon, 0.01);
        const std::string body = p ? read_file(folder + "/points/" + p->key + ".json") : "";
        if (body.empty()) {
            response.status = 404;
            response.set_content("{\"title\":\"Data Unavailable For Requested Point\",\"status\":404}",
                                 "application/problem+json");
            return;
        }
        response.set_content(body, "application/geo+json");
    }
}

void FakeUpstream::Impl::stall() {
    std::unique_lock<std::mutex> lock(mutex);
    stopped.wait_for(lock, std::chrono::milliseconds(stall_ms), [this] { return stopping; });
}

void FakeUpstream::Impl::answer(const httplib::Request& request, httplib::Response& response) {
    const std::string source = source_of(request.path);
    {
        std::lock_guard<std::mutex> lock(mutex);
        ++counts[source];
        user_agent = request.get_header_value("User-Agent");
    }
    if (source.empty()) {
        response.status = 404;
        return;
    }
    switch (take_fault(source)) {
    case Fault::None: break;
    case Fault::ServerError:
        response.status = 500;
        response.set_content("<html><body>Internal Server Error</body></html>", "text/html");
        return;
    case Fault::Throttled:
        response.status = 429;
        response.set_header("Retry-After", "120");
        response.set_content("Too Many Requests", "text/plain");
        return;
    case Fault::Stall: stall(); break;
    case Fault::Garbage: {
        std::string bytes(64 * 1024, '\0');
        for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 7919u + 13u) % 256u);
        response.set_content(bytes, "application/json");
        return;
    }
    case Fault::Huge: {
        std::string big = "[";
        while (big.size() < 10 * 1024 * 1024) big += "{\"icaoId\":\"KBIG\",\"temp\":20.0},";
        big.back() = ']';
        response.set_content(big, "application/json");
        return;
    }
    case Fault::Empty: response.set_content("", "application/json"); return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex);
        auto set = answers.find(source);
        if (set != answers.end()) {
            response.status = set->second.status;
            response.set_content(set->second.body, "application/json");
            return;
        }
    }
    recorded(source, request, response);
}

FakeUpstream::FakeUpstream(std::string recorded_folder, std::function<std::time_t()> clock)
    : impl_(std::make_unique<Impl>()) {
    impl_->folder = std::move(recorded_folder);
    impl_->clock = std::move(clock);
    impl_->places = read_places(impl_->folder);
    impl_->server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        impl_->answer(request, response);
    });
}

FakeUpstream::~FakeUpstream() { stop(); }

bool FakeUpstream::start(int port) {
    Impl& impl = *impl_;
    {
        std::lock_guard<std::mutex> lock(impl.mutex);
        impl.stopping = false;
    }
    const int bound = port == 0 ? impl.server.bind_to_any_port("127.0.0.1")
                                : (impl.server.bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound <= 0 || impl.places.empty()) return false;
    impl.port = bound;
    impl.listener = std::thread([&impl] { impl.server.listen_after_bind(); });
    while (!impl.server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

void FakeUpstream::stop() {
    Impl& impl = *impl_;
    {
        std::lock_guard<std::mutex> lock(impl.mutex);
        impl.stopping = true;
    }
    impl.stopped.notify_all();
    impl.server.stop();
    if (impl.listener.joinable()) impl.listener.join();
}

int FakeUpstream::port() const { return impl_->port; }

std::string FakeUpstream::base_url() const { return "http://127.0.0.1:" + std::to_string(impl_->port); }

void FakeUpstream::set_fault(const std::string& source, Fault fault, int count) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->rules[source] = Rule{fault, count};
}

void FakeUpstream::set_answer(const std::string& source, std::string body, int status) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->answers[source] = SetAnswer{status, std::move(body)};
}

void FakeUpstream::clear() {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->rules.clear();
    impl_->answers.clear();
}

void FakeUpstream::set_stall_ms(int ms) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->stall_ms = ms;
}

int FakeUpstream::requests(const std::string& source) const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    auto found = impl_->counts.find(source);
    return found == impl_->counts.end() ? 0 : found->second;
}

int FakeUpstream::total_requests() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    int total = 0;
    for (const auto& [source, count] : impl_->counts) total += count;
    return total;
}

std::string FakeUpstream::last_user_agent() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->user_agent;
}

}  // namespace nimbrel_live_testing
