// The HTTP server under the sample service and the live gateway:
// cpp-httplib's request handling on connections that this class owns, so
// that an answer can end in a connection reset, and so that every connection
// closes after one answer.
#pragma once

#include <httplib.h>

#include "service/shared/stop_signal.h"

namespace nimbrel_service {

class ConnectionServer : public httplib::Server {
public:
    explicit ConnectionServer(const StopSignal& stop);

    // Called from a request handler: nothing of the answer is sent and the
    // connection is reset (TCP RST) once the handler returns.
    static void reset_current_connection();

    // Lets more connections wait for acceptance than the library's default.
    void widen_backlog();

private:
    bool process_and_close_socket(socket_t sock) override;

    const StopSignal& stop_;
};

}  // namespace nimbrel_service
