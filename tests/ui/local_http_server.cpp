/*
 * Answers HTTP requests on the loopback address with responses prepared in advance, and remembers
 * what was asked. Each connection gathers bytes until a full request head has arrived, then gets
 * one answer: sent whole, sent in timed pieces, or broken off and left open. Answers are looked up
 * by request target when the request arrives, so they have to be registered before the client
 * asks. Everything runs on Qt signals, so the thread that created the server must run its event
 * loop.
 */
#include "ui/local_http_server.h"

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {

QByteArray Reason(int status) {
    switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

QByteArray Head(const Canned_response& response) {
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' +
                      Reason(response.status) + "\r\n";
    head += "Content-Type: " + response.content_type + "\r\n";
    // Without a length the client learns where the body ends from the closing of the connection.
    if (response.send_length) {
        head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    }
    for (const auto& [name, value] : response.headers) {
        head += name + ": " + value + "\r\n";
    }
    head += "Connection: close\r\n\r\n";
    return head;
}

// Request line and headers, once the blank line has arrived.
bool Parse_request(const QByteArray& in, Seen_request& request) {
    const int end = in.indexOf("\r\n\r\n");
    if (end < 0) {
        return false;
    }
    // Splitting at "\n" leaves a "\r" on the lines, which trimmed() removes. value() yields an
    // empty item for a missing part, so a malformed request line gives empty fields.
    const QList<QByteArray> lines = in.left(end).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.target = first.value(1);
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines[i].indexOf(':');
        if (colon > 0) {
            // Names are stored in lower case, since HTTP header names do not depend on case.
            request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                   lines[i].mid(colon + 1).trimmed());
        }
    }
    return true;
}

}  // namespace

struct LocalHttpServer::State {
    QObject owner;  // parent of the server, sockets and timers
    QTcpServer* server = nullptr;
    QHash<QByteArray, Canned_response> table;
    QList<Seen_request> requests;
    QSet<QByteArray> left_early;

    const Canned_response* Find(const QByteArray& target) const {
        auto it = table.constFind(target);
        if (it == table.constEnd()) {
            // An answer registered for "/a" also serves "/a?x=1", unless that full target has an
            // entry of its own, which wins.
            it = table.constFind(target.left(target.indexOf('?')));
        }
        return it == table.constEnd() ? nullptr : &*it;
    }

    void Accept(QTcpSocket* socket);
    void Answer(QTcpSocket* socket, const QByteArray& target, bool* complete);
};

void LocalHttpServer::State::Accept(QTcpSocket* socket) {
    socket->setParent(&owner);
    // These values are shared by the two handlers below and must outlive this call, hence the
    // shared pointers.
    auto in = std::make_shared<QByteArray>();
    auto answered = std::make_shared<bool>(false);
    auto complete = std::make_shared<bool>(false);
    auto target = std::make_shared<QByteArray>();
    QObject::connect(socket, &QTcpSocket::readyRead, &owner, [=] {
        in->append(socket->readAll());
        Seen_request request;
        // A request may arrive in several reads, so parsing starts over on the whole buffer until
        // the blank line is there. Later data on an answered connection is ignored.
        if (*answered || !Parse_request(*in, request)) {
            return;
        }
        *answered = true;
        *target = request.target;
        requests.append(request);
        Answer(socket, request.target, complete.get());
    });
    QObject::connect(socket, &QTcpSocket::disconnected, &owner, [=] {
        // Counts as leaving early only while the answer is unfinished; the server's own closing
        // comes after `complete` is set.
        if (*answered && !*complete) {
            left_early.insert(*target);
        }
        // Deleted later because this runs inside the socket's own signal.
        socket->deleteLater();
    });
}

void LocalHttpServer::State::Answer(QTcpSocket* socket, const QByteArray& target,
                                    bool* complete) {
    Canned_response response;
    if (const Canned_response* found = Find(target)) {
        response = *found;
    } else {
        response.status = 404;
        response.body = "not found";
    }
    socket->write(Head(response));
    if (response.stall_after >= 0) {
        // The head may announce the full length, yet the body stops here and the connection stays
        // open. `complete` stays false, so a client that gives up is recorded.
        socket->write(response.body.left(response.stall_after));
        return;
    }
    if (response.chunk_bytes <= 0) {
        socket->write(response.body);
        *complete = true;
        // Closes once the pending bytes have been written.
        socket->disconnectFromHost();
        return;
    }
    auto sent = std::make_shared<qint64>(0);
    auto* timer = new QTimer(socket);
    QPointer<QTcpSocket> guard(socket);
    QObject::connect(timer, &QTimer::timeout, socket, [=] {
        if (guard.isNull()) {
            return;
        }
        // With 10 bytes in pieces of 4 this sends 4, 4 and 2; the count then reaches 12 and the
        // connection is closed. The first piece waits one interval.
        socket->write(response.body.mid(*sent, response.chunk_bytes));
        *sent += response.chunk_bytes;
        if (*sent >= response.body.size()) {
            timer->stop();
            *complete = true;
            socket->disconnectFromHost();
        }
    });
    timer->start(response.chunk_interval_ms);
}

LocalHttpServer::LocalHttpServer() : state_(std::make_unique<State>()) {
    state_->server = new QTcpServer(&state_->owner);
    State* state = state_.get();
    QObject::connect(state->server, &QTcpServer::newConnection, &state->owner, [state] {
        // One signal may stand for several waiting connections, so the queue is emptied.
        while (QTcpSocket* socket = state->server->nextPendingConnection()) {
            state->Accept(socket);
        }
    });
    // Port 0 lets the system choose a free port, which Url then reports.
    state_->server->listen(QHostAddress::LocalHost, 0);
}

LocalHttpServer::~LocalHttpServer() = default;

bool LocalHttpServer::Listening() const {
    return state_->server->isListening();
}

QUrl LocalHttpServer::Url(const QByteArray& target) const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(state_->server->serverPort()) +
                QString::fromLatin1(target));
}

void LocalHttpServer::Serve(const QByteArray& target, const Canned_response& response) {
    state_->table.insert(target, response);
}

QList<Seen_request> LocalHttpServer::Requests() const {
    return state_->requests;
}

// Compares the target as requested, query included, not the entry that answered it.
bool LocalHttpServer::Client_left_early(const QByteArray& target) const {
    return state_->left_early.contains(target);
}
