// The gateway's HTTP server: cpp-httplib on 127.0.0.1 only, one answer a
// connection, every GET answered by the live weather (an answer cut short
// is a connection reset), plus "_gateway/status" with the requests sent to
// each source so far.
#pragma once

#include <memory>
#include <string>

#include "live/live_weather.h"

namespace nimbrel_live {

class GatewayServer {
public:
    explicit GatewayServer(LiveWeather& weather);
    ~GatewayServer();

    // Listens on 127.0.0.1:`port` (0: a free port) and serves on a thread of
    // its own; returns once it serves, so a stop() right after it is never
    // missed. False when the port cannot be had.
    bool start(int port);
    int port() const;
    // Stops serving and waits for the serving thread.
    void stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The status page's text: "geocoding N\nreports N\nforecast N\npoints N\n
// alerts N\nalmanac N\npictures N\ntotal N\n".
std::string status_text(const RequestCounts& counts);

}  // namespace nimbrel_live
