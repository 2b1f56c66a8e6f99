#pragma once
// A tiny HTTP/1.1 server for widget tests: listens on 127.0.0.1 with a port the
// system picks, runs on the test's own event loop (no threads) and answers GET
// requests from a table of canned responses. It can deliver a body slowly, in
// pieces, or stop sending part-way and hold the connection open (a stalled
// server). Unknown paths get a 404.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QUrl>

#include <memory>

class QObject;
class QTcpServer;

struct Canned_response {
    int status = 200;
    QByteArray content_type = "text/plain";
    QByteArray body;
    // Extra header lines, e.g. {"Location", "/elsewhere"}.
    QList<QPair<QByteArray, QByteArray>> headers;
    // False: no Content-Length; the body ends when the server closes.
    bool send_length = true;
    // Above 0: the body goes out in pieces of this many bytes...
    int chunk_bytes = 0;
    // ...this many milliseconds apart.
    int chunk_interval_ms = 0;
    // 0 or more: only this many body bytes are sent, then nothing, and the
    // connection stays open until the client leaves.
    qint64 stall_after = -1;
};

struct Seen_request {
    QByteArray method;
    QByteArray target;                      // path and query as sent
    QHash<QByteArray, QByteArray> headers;  // names in lower case
};

class LocalHttpServer {
public:
    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    bool Listening() const;
    // "http://127.0.0.1:<port>" followed by `target` (which starts with '/').
    QUrl Url(const QByteArray& target) const;
    // Answers requests for `target` (path and query; matched exactly, or by
    // path alone when no entry has the query) with `response` from now on.
    void Serve(const QByteArray& target, const Canned_response& response);

    QList<Seen_request> Requests() const;
    // True once a client closed a connection for `target` before its
    // response was complete (an aborted load).
    bool Client_left_early(const QByteArray& target) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};
