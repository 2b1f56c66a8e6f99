// The gateway's HTTP server: cpp-httplib on 127.0.0.1 only, every GET
// answered by the live weather, plus "_gateway/status" with the requests
// sent to each source so far.
#pragma once

#include <memory>
#include <string>

#include "live/live_weather.h"

namespace nimbrel_live {

class GatewayServer {
public:
    explicit GatewayServer(LiveWeather& weather);
    ~GatewayServer();

    // Binds 127.0.0.1:`port` (0: a free port); false when it cannot.
    bool bind(int port);
    int port() const;
    // Serves until stop(); returns at once when not bound.
    void run();
    void stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The status page's text: "geocoding N\nreports N\nforecast N\npoints N\ntotal N\n".
std::string status_text(const RequestCounts& counts);

}  // namespace nimbrel_live
