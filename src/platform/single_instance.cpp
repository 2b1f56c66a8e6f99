#include "platform/single_instance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>
#include <unistd.h>

namespace {

// What a second start sends, and what the running copy answers.
constexpr char Show_request[] = "show\n";
constexpr char Shown_answer[] = "shown\n";
constexpr int Reply_wait_ms = 2000;

}  // namespace

Single_instance::Single_instance(const QString& data_dir)
    : socket_path_(Socket_path(data_dir)) {
    if (!QDir().mkpath(data_dir)) return;
    lock_ = std::make_unique<QLockFile>(QDir(data_dir).filePath(QStringLiteral("nimbrel.lock")));
    // Held for the whole run: only a lock whose process has gone is stale,
    // never one that is merely old.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0)) {
        role_ = Role::First;
        return;
    }
    role_ = lock_->error() == QLockFile::LockFailedError ? Role::Second : Role::Unknown;
}

Single_instance::~Single_instance() {
    if (server_) server_->close();
}

QString Single_instance::Socket_path(const QString& data_dir) {
    const QString real = QFileInfo(data_dir).canonicalFilePath();
    const QByteArray key = (real.isEmpty() ? QDir::cleanPath(data_dir) : real).toUtf8();
    const QString hash = QString::fromLatin1(
        QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(16));
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        return QDir(runtime).filePath(QStringLiteral("nimbrel-") + hash);
    return QDir(QDir::tempPath())
        .filePath(QStringLiteral("nimbrel-%1-%2").arg(::getuid()).arg(hash));
}

bool Single_instance::Listen(std::function<void()> show) {
    if (role_ != Role::First) return false;
    show_ = std::move(show);
    // We hold the lock: a socket file left at this path is a dead copy's.
    QLocalServer::removeServer(socket_path_);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, [this] { Answer_next(); });
    return server_->listen(socket_path_);
}

void Single_instance::Answer_next() {
    while (QLocalSocket* peer = server_->nextPendingConnection()) {
        connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
        connect(peer, &QLocalSocket::readyRead, peer, [this, peer] {
            if (!peer->canReadLine()) return;
            const QByteArray line = peer->readLine(64);
            if (line == Show_request) {
                peer->write(Shown_answer);
                peer->flush();
                if (show_) show_();
            }
            peer->disconnectFromServer();
        });
    }
}

bool Single_instance::Ask_to_show(int wait_ms) {
    const QDeadlineTimer deadline(wait_ms);
    while (true) {
        QLocalSocket socket;
        socket.connectToServer(socket_path_);
        if (socket.waitForConnected(500)) {
            socket.write(Show_request);
            if (socket.waitForBytesWritten(Reply_wait_ms)) {
                while (!socket.canReadLine() && socket.waitForReadyRead(Reply_wait_ms)) {
                }
                if (socket.canReadLine() && socket.readLine(64) == Shown_answer) return true;
            }
        }
        if (deadline.hasExpired()) return false;
        QThread::msleep(100);
    }
}
