#include "service/fault_responses.h"

#include <algorithm>
#include <memory>
#include <random>
#include <utility>

#include "service/shared/connection_server.h"

namespace nimbrel_service {

namespace {

constexpr int kSlowPieces = 20;

void send_plain(const Answer& answer, httplib::Response& response) {
    response.status = answer.status;
    response.set_content(answer.body, answer.content_type);
}

// The body in pieces, a pause before each, over the slow duration.
void send_slowly(const Answer& answer, std::chrono::milliseconds duration, StopSignal& stop,
                 httplib::Response& response) {
    response.status = answer.status;
    auto body = std::make_shared<std::string>(answer.body);
    if (body->empty()) {
        stop.wait_for(duration);
        response.set_content("", answer.content_type);
        return;
    }
    const auto pause = duration / kSlowPieces;
    const std::size_t piece = std::max<std::size_t>(1, (body->size() + kSlowPieces - 1) / kSlowPieces);
    response.set_content_provider(
        body->size(), answer.content_type,
        [body, pause, piece, &stop](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
            if (!stop.wait_for(pause)) return false;
            return sink.write(body->data() + offset, std::min(piece, length));
        });
}

// Promises the whole body, sends the first half, then ends the connection.
void send_truncated(const Answer& answer, httplib::Response& response) {
    response.status = answer.status;
    auto body = std::make_shared<std::string>(answer.body);
    const std::size_t half = body->size() / 2;
    response.set_content_provider(
        body->size(), answer.content_type,
        [body, half](std::size_t offset, std::size_t, httplib::DataSink& sink) {
            if (offset >= half) return false;
            return sink.write(body->data() + offset, half - offset);
        });
}

// Promises the whole body, sends its first line, then resets the connection:
// a transfer that broke off after the answer had begun.
// Returns the bytes sent.
std::size_t send_broken(const Answer& answer, httplib::Response& response) {
    response.status = answer.status;
    auto body = std::make_shared<std::string>(answer.body);
    const std::size_t line_end = body->find('\n');
    const std::size_t first = line_end == std::string::npos ? body->size() / 2 : line_end + 1;
    response.set_content_provider(
        body->size(), answer.content_type,
        [body, first](std::size_t offset, std::size_t, httplib::DataSink& sink) {
            if (offset < first && !sink.write(body->data() + offset, first - offset)) return false;
            ConnectionServer::reset_current_connection();
            return false;
        });
    return first;
}

std::string oversized_body(const std::string& body, std::size_t size) {
    const std::string unit = body.empty() ? std::string(1023, 'x') + "\n" : body;
    std::string out;
    out.reserve(size + unit.size());
    while (out.size() < size) out += unit;
    return out;
}

}  // namespace

std::string garbage_bytes() {
    std::mt19937 random(20240611u);
    std::string bytes(64 * 1024, '\0');
    for (char& b : bytes) b = static_cast<char>(random() & 0xFF);
    for (std::size_t i = 0; i < bytes.size(); i += 97) bytes[i] = '\0';
    for (std::size_t i = 50; i < bytes.size(); i += 211) bytes[i] = '\n';
    return bytes;
}

Delivery deliver(Answer answer, Fault fault, const FaultSettings& settings, StopSignal& stop,
                 httplib::Response& response) {
    switch (fault) {
        case Fault::None:
            break;
        case Fault::Slow:
            send_slowly(answer, settings.slow_duration, stop, response);
            return {answer.status, answer.body.size()};
        case Fault::Stall:
            stop.wait_for(settings.stall_duration);
            break;
        case Fault::Truncated:
            send_truncated(answer, response);
            return {answer.status, answer.body.size() / 2};
        case Fault::Broken:
            return {answer.status, send_broken(answer, response)};
        case Fault::Empty:
            answer = Answer{200, answer.content_type, {}, {}, false};
            break;
        case Fault::Oversized:
            answer.body = oversized_body(answer.body, settings.oversized_bytes);
            break;
        case Fault::Garbage:
            answer = Answer{200, "application/octet-stream", garbage_bytes(), {}, false};
            break;
        case Fault::Reset:
            ConnectionServer::reset_current_connection();
            response.status = 200;
            return {0, 0};
        case Fault::ServerError:
            answer = Answer{500, "text/html", settings.server_error_page, {}, false};
            break;
    }
    send_plain(answer, response);
    return {answer.status, answer.body.size()};
}

}  // namespace nimbrel_service
