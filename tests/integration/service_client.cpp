#include "integration/service_client.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace service_test {

namespace {

void split_reply(RawReply& reply, const std::string& raw) {
    std::size_t blank = raw.find("\r\n\r\n");
    reply.head = raw.substr(0, blank);
    if (blank != std::string::npos) reply.body = raw.substr(blank + 4);
    if (reply.head.rfind("HTTP/1.1 ", 0) == 0) reply.status = std::atoi(reply.head.c_str() + 9);
    std::size_t length = reply.head.find("Content-Length: ");
    if (length != std::string::npos) reply.content_length = std::atol(reply.head.c_str() + length + 16);
}

}  // namespace

RawReply raw_get(int port, const std::string& target, std::chrono::milliseconds timeout) {
    RawReply reply;
    const auto start = std::chrono::steady_clock::now();
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        if (fd >= 0) ::close(fd);
        return reply;
    }
    std::string request = "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
                          "\r\nUser-Agent: nimbrel\r\nConnection: close\r\n\r\n";
    ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    std::string raw;
    char buffer[65536];
    reply.end = RawReply::End::TimedOut;
    for (;;) {
        auto left = timeout - (std::chrono::steady_clock::now() - start);
        auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(left).count();
        pollfd p{fd, POLLIN, 0};
        if (wait <= 0 || ::poll(&p, 1, static_cast<int>(wait)) <= 0) break;
        ssize_t n = ::recv(fd, buffer, sizeof(buffer), 0);
        if (n > 0) {
            raw.append(buffer, static_cast<std::size_t>(n));
            continue;
        }
        reply.end = n == 0 ? RawReply::End::Closed
                           : errno == ECONNRESET ? RawReply::End::Reset : RawReply::End::TimedOut;
        break;
    }
    ::close(fd);
    reply.elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    split_reply(reply, raw);
    return reply;
}

std::string feed_value(const std::string& feed, const std::string& key) {
    std::size_t at = 0;
    while (at < feed.size()) {
        std::size_t end = feed.find('\n', at);
        if (end == std::string::npos) end = feed.size();
        if (feed.compare(at, key.size(), key) == 0) return feed.substr(at + key.size(), end - at - key.size());
        at = end + 1;
    }
    return {};
}

}  // namespace service_test
