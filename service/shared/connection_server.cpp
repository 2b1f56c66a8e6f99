#include "service/shared/connection_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace nimbrel_service {

namespace {

constexpr std::chrono::milliseconds kReadTimeout{5000};
constexpr std::chrono::milliseconds kWriteTimeout{5000};
constexpr std::chrono::milliseconds kPollSlice{100};

struct ConnectionState {
    int fd = -1;
    bool reset = false;
};

// The connection whose request this thread is answering.
thread_local ConnectionState* current_connection = nullptr;

void address_of(int fd, bool peer, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    int rc = peer ? ::getpeername(fd, reinterpret_cast<sockaddr*>(&address), &length)
                  : ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    if (rc != 0 || address.ss_family != AF_INET) return;
    const auto* in = reinterpret_cast<const sockaddr_in*>(&address);
    char text[INET_ADDRSTRLEN] = {};
    if (::inet_ntop(AF_INET, &in->sin_addr, text, sizeof(text))) ip = text;
    port = ntohs(in->sin_port);
}

// A plain socket stream whose waits end early when the service stops, and
// whose writes are refused once the connection is marked for a reset.
class ConnectionStream final : public httplib::Stream {
public:
    ConnectionStream(ConnectionState& state, const StopSignal& stop) : state_(state), stop_(stop) {}

    bool is_readable() const override { return wait_for(POLLIN, kReadTimeout); }
    bool is_writable() const override { return !state_.reset && wait_for(POLLOUT, kWriteTimeout); }

    ssize_t read(char* ptr, size_t size) override {
        if (!is_readable()) return -1;
        for (;;) {
            ssize_t n = ::recv(state_.fd, ptr, size, 0);
            if (n < 0 && errno == EINTR) continue;
            return n;
        }
    }

    ssize_t write(const char* ptr, size_t size) override {
        if (!is_writable()) return -1;
        for (;;) {
            ssize_t n = ::send(state_.fd, ptr, size, MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR) continue;
            return n;
        }
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        address_of(state_.fd, true, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        address_of(state_.fd, false, ip, port);
    }
    socket_t socket() const override { return state_.fd; }

private:
    bool wait_for(short events, std::chrono::milliseconds timeout) const {
        for (auto waited = std::chrono::milliseconds(0); waited < timeout; waited += kPollSlice) {
            if (stop_.raised()) return false;
            pollfd p{state_.fd, events, 0};
            int rc = ::poll(&p, 1, static_cast<int>(kPollSlice.count()));
            if (rc > 0) return (p.revents & (events | POLLHUP | POLLERR)) != 0;
            if (rc < 0 && errno != EINTR) return false;
        }
        return false;
    }

    ConnectionState& state_;
    const StopSignal& stop_;
};

// Reads and drops what the client still sends until it closes its side (or
// half a second has passed), so that closing never meets unread data, which
// would reset the connection and could cost the client the answer's tail.
void drain(int fd) {
    char scrap[1024];
    for (int slice = 0; slice < 5; ++slice) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0) continue;
        if (::recv(fd, scrap, sizeof(scrap), 0) <= 0) return;
    }
}

}  // namespace

ConnectionServer::ConnectionServer(const StopSignal& stop) : stop_(stop) {}

void ConnectionServer::reset_current_connection() {
    if (current_connection) current_connection->reset = true;
}

void ConnectionServer::widen_backlog() {
    socket_t sock = svr_sock_;
    if (sock != INVALID_SOCKET) ::listen(sock, 128);
}

bool ConnectionServer::process_and_close_socket(socket_t sock) {
    ConnectionState state;
    state.fd = sock;
    ConnectionStream stream(state, stop_);
    current_connection = &state;
    bool connection_closed = false;
    // Answers go out uncompressed, so fault modes cut and count the bytes of
    // the body itself.
    bool ok = process_request(stream, true, connection_closed, [](httplib::Request& request) {
        request.headers.erase("Accept-Encoding");
    });
    current_connection = nullptr;
    if (state.reset) {
        linger hard{1, 0};
        ::setsockopt(sock, SOL_SOCKET, SO_LINGER, &hard, sizeof(hard));
    } else {
        ::shutdown(sock, SHUT_WR);
        drain(sock);
    }
    ::close(sock);
    return ok;
}

}  // namespace nimbrel_service
