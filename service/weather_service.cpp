#include "service/weather_service.h"

#include <atomic>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "service/address_router.h"
#include "service/shared/connection_server.h"
#include "service/control_endpoint.h"
#include "service/fault_responses.h"
#include "service/sample_library.h"
#include "service/shared/stop_signal.h"
#include "service/shared/text_utils.h"
#include "service/weather_pictures.h"

#ifndef NIMBREL_SERVICE_SAMPLES
#define NIMBREL_SERVICE_SAMPLES "samples"
#endif

namespace nimbrel_service {

namespace {

constexpr std::string_view kControlPrefix = "/_control/";
constexpr int kHandlerThreads = 32;

// The Host header when it is a plain host and port, else the address we listen on.
std::string base_for(const httplib::Request& request, int port) {
    std::string host = request.get_header_value("Host");
    bool plain = !host.empty() && host.size() <= 100;
    for (char c : host) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '.' || c == '-' || c == ':' || c == '[' || c == ']';
        if (!ok) plain = false;
    }
    return "http://" + (plain ? host : "127.0.0.1:" + std::to_string(port));
}

}  // namespace

std::string default_samples_folder() { return NIMBREL_SERVICE_SAMPLES; }

struct WeatherService::Impl {
    explicit Impl(ServiceOptions o) : options(std::move(o)) { faults.set_run_fault(options.run_fault); }

    void handle(WeatherService& service, const httplib::Request& request, httplib::Response& response);
    Answer answer_for(const httplib::Request& request);
    int advisory_level(const Place& place) const;

    ServiceOptions options;
    SampleLibrary library;
    PictureCache pictures;
    FaultBook faults;
    RequestLog log;
    StopSignal stop;
    std::unique_ptr<ConnectionServer> server;
    std::thread listener;
    std::atomic<bool> listener_done{false};
    int port = 0;
    std::string error;

    mutable std::mutex settings_mutex;  // guards the three below
    std::map<std::string, int> advisory_levels;  // by place key; "" for every place
    std::string latest_version;
    std::vector<std::pair<std::string, Answer>> overrides;
};

int WeatherService::Impl::advisory_level(const Place& place) const {
    std::lock_guard<std::mutex> lock(settings_mutex);
    for (const std::string& key : {place.key, std::string()}) {
        auto found = advisory_levels.find(key);
        if (found != advisory_levels.end()) return found->second;
    }
    return place.advisory_level;
}

Answer WeatherService::Impl::answer_for(const httplib::Request& request) {
    std::string latest;
    {
        std::lock_guard<std::mutex> lock(settings_mutex);
        std::string_view bare = target_without_slash(request.target);
        for (const auto& [part, answer] : overrides) {
            if (bare.find(part) != std::string_view::npos) return answer;
        }
        latest = latest_version;
    }
    RouteContext context{library,
                         pictures,
                         base_for(request, port),
                         options.clock ? options.clock() : std::time(nullptr),
                         [this](const Place& place) { return advisory_level(place); },
                         latest};
    return route(target_without_slash(request.path), request.params, context);
}

void WeatherService::Impl::handle(WeatherService& service, const httplib::Request& request,
                                  httplib::Response& response) {
    if (starts_with(request.path, kControlPrefix)) {
        Answer answer = answer_control(service, request.path.substr(kControlPrefix.size()),
                                       request.params, request.body,
                                       request.get_header_value("Content-Type"));
        response.status = answer.status;
        response.set_content(answer.body, answer.content_type);
        return;
    }
    Fault fault = faults.take(request.target);
    FaultSettings settings{options.slow_duration, options.stall_duration, options.oversized_bytes,
                           library.search_page("server_error.html")};
    Delivery sent = deliver(answer_for(request), fault, settings, stop, response);
    log.add(ServedRequest{0, request.method, request.target, sent.status, sent.bytes, fault});
}

WeatherService::WeatherService(ServiceOptions options)
    : impl_(std::make_unique<Impl>(std::move(options))) {}

WeatherService::~WeatherService() { stop(); }

bool WeatherService::start(int port) {
    stop();
    Impl& impl = *impl_;
    impl.error.clear();
    if (!impl.library.load(impl.options.samples_folder, impl.error)) return false;
    impl.stop.reset();
    impl.server = std::make_unique<ConnectionServer>(impl.stop);
    impl.server->new_task_queue = [] { return new httplib::ThreadPool(kHandlerThreads); };
    auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        impl_->handle(*this, request, response);
    };
    impl.server->Get(".*", handler);
    impl.server->Post(".*", handler);
    impl.server->set_exception_handler(
        [](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
            response.status = 500;
            response.set_content("Internal Server Error\n", "text/plain");
        });
    int bound = port == 0 ? impl.server->bind_to_any_port("127.0.0.1")
                          : (impl.server->bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound <= 0) {
        impl.error = "cannot listen on 127.0.0.1:" + std::to_string(port);
        impl.server.reset();
        return false;
    }
    impl.server->widen_backlog();
    impl.port = bound;
    ConnectionServer* server = impl.server.get();
    impl.listener_done = false;
    impl.listener = std::thread([server, &done = impl.listener_done] {
        server->listen_after_bind();
        done = true;
    });
    // stop() can only end a loop that runs, so wait for it to run.
    while (!server->is_running() && !impl.listener_done) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void WeatherService::stop() {
    Impl& impl = *impl_;
    if (!impl.server) return;
    impl.stop.raise();
    impl.server->stop();
    if (impl.listener.joinable()) impl.listener.join();
    impl.server.reset();
    impl.port = 0;
}

int WeatherService::port() const { return impl_->port; }

std::string WeatherService::base_url() const {
    return "http://127.0.0.1:" + std::to_string(impl_->port);
}

const std::string& WeatherService::error() const { return impl_->error; }

void WeatherService::set_run_fault(Fault fault) { impl_->faults.set_run_fault(fault); }

void WeatherService::add_fault(Fault fault, std::string target_part, int count) {
    impl_->faults.add_rule(fault, std::move(target_part), count);
}

void WeatherService::clear_faults() { impl_->faults.clear(); }

void WeatherService::set_advisory_level(int level, const std::string& place) {
    std::lock_guard<std::mutex> lock(impl_->settings_mutex);
    if (level < 0) {
        impl_->advisory_levels.erase(place);
    } else {
        impl_->advisory_levels[place] = level > 4 ? 4 : level;
    }
}

void WeatherService::set_latest_version(std::string version) {
    std::lock_guard<std::mutex> lock(impl_->settings_mutex);
    impl_->latest_version = std::move(version);
}

void WeatherService::set_override(std::string target_part, Answer answer) {
    std::string part(target_without_slash(target_part));
    std::lock_guard<std::mutex> lock(impl_->settings_mutex);
    impl_->overrides.emplace_back(std::move(part), std::move(answer));
}

void WeatherService::clear_overrides() {
    std::lock_guard<std::mutex> lock(impl_->settings_mutex);
    impl_->overrides.clear();
}

void WeatherService::reset_controls() {
    clear_faults();
    {
        std::lock_guard<std::mutex> lock(impl_->settings_mutex);
        impl_->advisory_levels.clear();
        impl_->latest_version.clear();
        impl_->overrides.clear();
    }
    clear_requests();
}

std::vector<ServedRequest> WeatherService::requests() const { return impl_->log.all(); }

int WeatherService::count_requests(std::string_view target_part) const {
    return impl_->log.count(target_part);
}

void WeatherService::clear_requests() { impl_->log.clear(); }

}  // namespace nimbrel_service
