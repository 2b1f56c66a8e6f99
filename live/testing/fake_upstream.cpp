#include "live/testing/fake_upstream.h"

#include <httplib.h>

#include "service/shared/canvas.h"
#include "service/shared/gif_encoder.h"
#include <nlohmann/json.hpp>

#include <algorithm>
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

bool ends_with(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string source_of(const httplib::Request& request) {
    const std::string& path = request.path;
    if (path == "/v1/search") return "geocoding";
    if (path == "/api/data/metar") return "reports";
    if (path == "/v1/forecast") return request.has_param("past_days") ? "almanac" : "forecast";
    if (path == "/v1/archive") return "almanac";
    if (path.rfind("/points/", 0) == 0) return "points";
    if (path == "/alerts/active") return "alerts";
    if (ends_with(path, ".gif") || ends_with(path, ".png") || ends_with(path, ".jpg")) return "pictures";
    return "";
}

long days_from_civil(long y, long m, long d) {
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void civil_from_days(long z, int& year, int& month, int& day) {
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

bool read_day(const std::string& text, long& days) {
    int y = 0, m = 0, d = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d", &y, &m, &d) != 3 || m < 1 || m > 12 || d < 1 || d > 31) return false;
    days = days_from_civil(y, m, d);
    return true;
}

std::string day_text(long days) {
    int y = 0, m = 0, d = 0;
    civil_from_days(days, y, m, d);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", y, m, d);
    return text;
}

// "2024-06-11T13:52:00-07:00" moved by `seconds`, written with its own offset.
std::string moved_stamp(const std::string& stamp, long long seconds) {
    int y, mo, d, h, mi, s, oh, om;
    char sign;
    if (std::sscanf(stamp.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c%2d:%2d", &y, &mo, &d, &h, &mi, &s, &sign, &oh, &om) != 9)
        return stamp;
    long long t = days_from_civil(y, mo, d) * 86400LL + h * 3600 + mi * 60 + s + seconds;
    long days = static_cast<long>(t / 86400);
    long rest = static_cast<long>(t % 86400);
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    civil_from_days(days, y, mo, d);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02ld:%02ld:%02ld%c%02d:%02d", y, mo, d, rest / 3600,
                  rest / 60 % 60, rest % 60, sign, oh, om);
    return text;
}

// A picture naming what was asked: a pale field, a band of the test colour
// (magenta), a grey frame and the file's name.
std::string drawn_picture(const std::string& path, int width, int height) {
    constexpr std::uint8_t kField = 0, kBand = 1, kFrame = 2, kInk = 3;
    nimbrel_service::Canvas canvas(width, height, kField);
    canvas.fill_rect(0, 0, width, height, kFrame);
    canvas.fill_rect(4, 4, width - 8, height - 8, kField);
    canvas.fill_rect(width / 4, height / 3, width / 2, height / 3, kBand);
    const std::string name = path.substr(path.rfind('/') + 1);
    canvas.text(16, 16, "RECORDED " + name, kInk, 2);
    nimbrel_service::GifPicture picture;
    picture.width = width;
    picture.height = height;
    picture.palette[kField] = {0xF8, 0xF8, 0xF4};
    picture.palette[kBand] = {0xFF, 0x00, 0xFF};
    picture.palette[kFrame] = {0x80, 0x80, 0x80};
    picture.palette[kInk] = {0x20, 0x20, 0x20};
    picture.frames.push_back(canvas.pixels());
    return nimbrel_service::encode_gif(picture);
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

Made_up_day made_up_day(const std::string& place, int year, int month, int day) {
    struct Climate {
        const char* place;
        double mean_c, swing_c, spread_c, wet_every;
    };
    static const Climate kClimates[] = {
        {"copper_mesa", 23.0, 10.0, 15.0, 29}, {"port_alder", 11.0, 7.0, 8.0, 3},
        {"alderwick_cross", 10.0, 6.0, 7.0, 3}, {"alder_creek", 11.0, 11.0, 16.0, 11},
    };
    const Climate* c = &kClimates[0];
    for (const Climate& k : kClimates)
        if (place == k.place) c = &k;
    const long days = days_from_civil(year, month, day);
    const long day_of_year = days - days_from_civil(year, 1, 1);
    const double season = std::cos(2 * 3.14159265358979 * (day_of_year - 197) / 365.25);
    // A year's own warmth and a day's, the same at every call.
    const double year_shift = static_cast<double>((year * 7919) % 9) / 2.0 - 2.0;
    const double day_shift = static_cast<double>((days * 104729) % 11) / 2.5 - 2.0;
    const double mean = c->mean_c + c->swing_c * season + year_shift + day_shift;
    Made_up_day d;
    d.high_c = std::round((mean + c->spread_c / 2) * 10) / 10;
    d.low_c = std::round((mean - c->spread_c / 2) * 10) / 10;
    d.precipitation_mm = (days * 7) % static_cast<long>(c->wet_every) == 0 ? 2.6 + (days % 5) : 0.0;
    return d;
}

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
    std::map<std::string, std::vector<std::string>> asked;
    std::string user_agent;
    int stall_ms = 8000;
    bool stopping = false;
    std::condition_variable stopped;

    Fault take_fault(const std::string& source);
    void answer(const httplib::Request& request, httplib::Response& response);
    void recorded(const std::string& source, const httplib::Request& request, httplib::Response& response);
    const RecordedPlace* nearest(double lat, double lon, double within) const;
    std::string reports_in_box(const std::string& box) const;
    std::string reports_of_station(const std::string& ids) const;
    std::string moved_to_now(const std::string& json) const;
    std::string alerts_at(double lat, double lon) const;
    std::string daily_values(const httplib::Request& request) const;
    std::time_t now() const { return clock ? clock() : std::time(nullptr); }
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

std::string FakeUpstream::Impl::reports_of_station(const std::string& ids) const {
    std::vector<std::string> wanted;
    std::string id;
    for (char c : ids + ",") {
        if (c != ',') {
            id.push_back(c);
            continue;
        }
        if (!id.empty()) wanted.push_back(id);
        id.clear();
    }
    Json found = Json::array();
    for (const RecordedPlace& p : places) {
        Json reports = Json::parse(read_file(folder + "/reports/" + p.key + ".json"), nullptr, false);
        if (!reports.is_array()) continue;
        for (const Json& r : reports)
            if (r.is_object() && std::find(wanted.begin(), wanted.end(), r.value("icaoId", "")) != wanted.end())
                found.push_back(r);
    }
    return moved_to_now(found.dump(2));
}

std::string FakeUpstream::Impl::alerts_at(double lat, double lon) const {
    const RecordedPlace* p = nearest(lat, lon, 0.01);
    Json alerts = Json::parse(p ? read_file(folder + "/alerts/" + p->key + ".json") : "", nullptr, false);
    if (!alerts.is_object()) return "{\"type\": \"FeatureCollection\", \"features\": []}";
    const long long moved = static_cast<long long>(now() - kRecordedAt);
    for (Json& feature : alerts["features"]) {
        Json& properties = feature["properties"];
        for (const char* key : {"sent", "effective", "onset", "expires", "ends"})
            if (properties.contains(key) && properties[key].is_string())
                properties[key] = moved_stamp(properties[key].get<std::string>(), moved);
    }
    return alerts.dump(2);
}

// The almanac's daily values from the formula, for the dates asked: the
// archive's start_date to end_date, or the forecast's past_days before today
// and forecast_days from it (today at the place's offset of its recorded
// forecast).
std::string FakeUpstream::Impl::daily_values(const httplib::Request& request) const {
    const RecordedPlace* p = nearest(std::atof(request.get_param_value("latitude").c_str()),
                                     std::atof(request.get_param_value("longitude").c_str()), 1.0);
    if (!p) return "";
    Json forecast = Json::parse(read_file(folder + "/forecast/" + p->key + ".json"), nullptr, false);
    const long offset = forecast.is_object() ? forecast.value("utc_offset_seconds", 0L) : 0L;
    long first = 0, last = 0;
    if (request.path == "/v1/archive") {
        if (!read_day(request.get_param_value("start_date"), first) ||
            !read_day(request.get_param_value("end_date"), last) || last < first || last - first > 40000)
            return "";
    } else {
        const long today = static_cast<long>((now() + offset) / 86400);
        first = today - std::atol(request.get_param_value("past_days").c_str());
        last = today + std::max(1L, std::atol(request.get_param_value("forecast_days").c_str())) - 1;
    }
    const std::string wanted = request.get_param_value("daily");
    Json times = Json::array(), highs = Json::array(), lows = Json::array(), rain = Json::array();
    for (long day = first; day <= last; ++day) {
        int y, m, d;
        civil_from_days(day, y, m, d);
        const Made_up_day v = made_up_day(p->key, y, m, d);
        times.push_back(day_text(day));
        highs.push_back(v.high_c);
        lows.push_back(v.low_c);
        rain.push_back(v.precipitation_mm);
    }
    Json answer = {{"latitude", p->lat}, {"longitude", p->lon}, {"generationtime_ms", 12.5},
                   {"utc_offset_seconds", offset}, {"timezone", forecast.value("timezone", "GMT")}};
    Json daily = {{"time", times}};
    if (wanted.find("temperature_2m_max") != std::string::npos) daily["temperature_2m_max"] = highs;
    if (wanted.find("temperature_2m_min") != std::string::npos) daily["temperature_2m_min"] = lows;
    if (wanted.find("precipitation_sum") != std::string::npos) daily["precipitation_sum"] = rain;
    answer["daily"] = daily;
    return answer.dump();
}

void FakeUpstream::Impl::recorded(const std::string& source, const httplib::Request& request,
                                  httplib::Response& response) {
    const auto number = [&](const char* key) { return std::atof(request.get_param_value(key).c_str()); };
    if (source == "geocoding") {
        std::string name = file_word(request.get_param_value("name"));
        const std::string country = file_word(request.get_param_value("countryCode"));
        std::string body = name.empty() ? "" : read_file(folder + "/geocoding/" + name +
                                                        (country.empty() ? "" : "@" + country) + ".json");
        if (body.empty() && !name.empty() && !country.empty()) {
            // The answer without a country, of that country's places.
            Json all = Json::parse(read_file(folder + "/geocoding/" + name + ".json"), nullptr, false);
            if (all.is_object() && all["results"].is_array()) {
                Json kept = Json::array();
                for (const Json& r : all["results"])
                    if (file_word(r.value("country_code", "")) == country) kept.push_back(r);
                all["results"] = kept;
                if (kept.empty()) all.erase("results");
                body = all.dump(2);
            }
        }
        response.set_content(body.empty() ? "{\"generationtime_ms\":0.21}" : body, "application/json");
    } else if (source == "alerts") {
        double lat = 0, lon = 0;
        std::sscanf(request.get_param_value("point").c_str(), "%lf,%lf", &lat, &lon);
        response.set_content(alerts_at(lat, lon), "application/geo+json");
    } else if (source == "almanac") {
        const std::string body = daily_values(request);
        if (body.empty()) {
            response.status = 400;
            response.set_content("{\"error\":true,\"reason\":\"Parameter start_date is out of range\"}",
                                 "application/json");
            return;
        }
        response.set_content(body, "application/json");
    } else if (source == "pictures") {
        const bool radar = request.path.rfind("/ridge/", 0) == 0;
        if (request.path.find("NOSUCH") != std::string::npos) {
            response.status = 404;
            response.set_content("Not Found", "text/plain");
            return;
        }
        response.set_content(drawn_picture(request.path, radar ? 600 : 640, radar ? 550 : 480), "image/gif");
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
    const std::string source = source_of(request);
    {
        std::lock_guard<std::mutex> lock(mutex);
        ++counts[source];
        std::string query;
        for (const auto& [key, value] : request.params) query += (query.empty() ? "?" : "&") + key + "=" + value;
        asked[source].push_back(request.path + query);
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

std::vector<std::string> FakeUpstream::asked(const std::string& source) const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    auto found = impl_->asked.find(source);
    return found == impl_->asked.end() ? std::vector<std::string>() : found->second;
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
