#include "live/gateway_server.h"

#include <httplib.h>

#include "service/shared/connection_server.h"
#include "service/shared/stop_signal.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace nimbrel_live {

namespace {

// The program asks for up to a dozen feeds at once (the home feed, eight
// favourites, the advisories, the brand and version files) besides its
// pictures and pages; an answer that waits for a source holds its thread for
// a few seconds at most, and the favourites wait for each other.
constexpr int kHandlerThreads = 16;

}  // namespace

std::string status_text(const RequestCounts& c) {
    return "geocoding " + std::to_string(c.geocoding) + "\nreports " + std::to_string(c.reports) +
           "\nforecast " + std::to_string(c.forecast) + "\npoints " + std::to_string(c.points) +
           "\nalerts " + std::to_string(c.alerts) + "\nalmanac " + std::to_string(c.almanac) +
           "\npictures " + std::to_string(c.pictures) + "\ntotal " + std::to_string(c.total()) + "\n";
}

struct GatewayServer::Impl {
    explicit Impl(LiveWeather& w) : weather(w), server(stop) {}
    LiveWeather& weather;
    nimbrel_service::StopSignal stop;
    // One answer a connection; an answer can end in a reset.
    nimbrel_service::ConnectionServer server;
    std::thread serving;
    int port = 0;
};

GatewayServer::GatewayServer(LiveWeather& weather) : impl_(std::make_unique<Impl>(weather)) {
    nimbrel_service::ConnectionServer& server = impl_->server;
    server.new_task_queue = [] { return new httplib::ThreadPool(kHandlerThreads); };
    server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        const std::string path = request.path.empty() ? std::string() : request.path.substr(1);
        if (path == "_gateway/status") {
            response.set_content(status_text(impl_->weather.requests()), "text/plain");
            return;
        }
        nimbrel_service::Answer answer = impl_->weather.answer(path, request.params);
        response.status = answer.status;
        if (!answer.location.empty()) response.set_header("Location", answer.location);
        if (answer.cut_short) {
            // Nothing is sent and the connection is reset: the program counts
            // no answer and keeps what it had.
            nimbrel_service::ConnectionServer::reset_current_connection();
            return;
        }
        response.set_content(std::move(answer.body), answer.content_type);
    });
    server.set_exception_handler([](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
        response.status = 503;
        response.set_content("Live weather gateway error\n", "text/plain");
    });
}

GatewayServer::~GatewayServer() { stop(); }

bool GatewayServer::start(int port) {
    nimbrel_service::ConnectionServer& server = impl_->server;
    impl_->stop.reset();
    const int bound = port == 0 ? server.bind_to_any_port("127.0.0.1")
                                : (server.bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound <= 0) return false;
    impl_->port = bound;
    impl_->serving = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

int GatewayServer::port() const { return impl_->port; }

void GatewayServer::stop() {
    impl_->stop.raise();
    impl_->server.stop();
    if (impl_->serving.joinable()) impl_->serving.join();
}

}  // namespace nimbrel_live
