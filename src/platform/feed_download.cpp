#include "platform/feed_download.h"

#include <QApplication>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <cstdio>

#include "base/config.h"
#include "base/transfer.h"
#include "base/web_address.h"

namespace {

// How often a completion held back by an open pop-up looks again.
constexpr int Pop_up_wait_ms = 50;
// The most a download takes from the network at once, so that a huge answer
// is written in many short steps between other events.
constexpr qint64 Piece_bytes = 64 * 1024;

QNetworkAccessManager& Network() {
    static QPointer<QNetworkAccessManager> manager;
    if (!manager) manager = new QNetworkAccessManager(QCoreApplication::instance());
    return *manager;
}

QUrl Feed_url(const std::string& address) {
    return QUrl(QString::fromStdString(address), QUrl::StrictMode);
}

bool Can_request(const QUrl& url) {
    return url.isValid() && Is_web_address(url.toEncoded().toStdString());
}

// The transfer brought the whole answer: no error, or only the HTTP status of
// an error page, whose body is an answer like any other.
bool Whole_answer(QNetworkReply::NetworkError error) {
    const int code = static_cast<int>(error);
    return error == QNetworkReply::NoError || (code >= 201 && code <= 299) ||
           (code >= 401 && code <= 499);
}

QNetworkRequest Feed_request(const QUrl& url) {
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("nimbrel"));
    request.setTransferTimeout(Config.Timeout);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    return request;
}

bool Pop_up_open() {
    return QApplication::activeModalWidget() != nullptr ||
           QApplication::activePopupWidget() != nullptr;
}

}  // namespace

// The answer's bytes go to "<file>.part" beside the file (a feed has one
// download at a time), renamed over the file once the answer is whole. The
// new file is not forced to the disk first: feed files are rewritten at every
// refresh, and waiting for the disk would hold the main thread for tens of
// milliseconds whenever the disk is busy.
class Feed_file_writer {
public:
    explicit Feed_file_writer(const std::string& file)
        : file_(file), part_(QString::fromStdString(file + ".part")) {}
    ~Feed_file_writer() { Discard(); }

    bool Open() { return part_.open(QIODevice::WriteOnly | QIODevice::Truncate); }
    void Write(const char* data, qint64 size) {
        if (part_.isOpen() && part_.write(data, size) != size) failed_ = true;
    }
    // Puts the new file in place; when it cannot be written whole the old
    // file stays.
    void Commit() {
        if (!part_.isOpen()) return;
        part_.close();
        const bool written = !failed_ && part_.error() == QFileDevice::NoError;
        if (written && std::rename(part_.fileName().toLocal8Bit().constData(), file_.c_str()) == 0)
            return;
        part_.remove();
    }
    void Discard() {
        if (!part_.isOpen()) return;
        part_.close();
        part_.remove();
    }

private:
    std::string file_;
    QFile part_;
    bool failed_ = false;
};

Feed_download::Feed_download() = default;

// Leaves quietly: no indicator, no completion (the panels may be gone).
Feed_download::~Feed_download() {
    if (QNetworkReply* reply = reply_.data()) {
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

bool Feed_download::Start(Feed_target target, std::function<void()> completion) {
    if (busy_) return false;
    busy_ = true;
    answered_ = false;
    received_ = 0;
    target_ = std::move(target);
    completion_ = std::move(completion);
    if (target_.byte_count) *target_.byte_count = 0;
    if (target_.remove_file_first) QFile::remove(QString::fromStdString(target_.file));
    const QUrl url = Feed_url(target_.address);
    if (!Can_request(url)) {
        outcome_ = Download_outcome::Not_sent;
        const int generation = generation_;
        QTimer::singleShot(0, this, [this, generation] { Deliver(generation); });
        return true;
    }
    outcome_ = Download_outcome::No_answer;
    if (target_.indicator) target_.indicator(true);

    QNetworkReply* reply = Network().get(Feed_request(url));
    reply->setReadBufferSize(Piece_bytes);
    reply_ = reply;
    connect(reply, &QNetworkReply::readyRead, this, [this] { Take_bytes(); });
    connect(reply, &QNetworkReply::finished, this, [this] { Transfer_ended(); });
    return true;
}

void Feed_download::Abort() {
    ++generation_;
    if (QNetworkReply* reply = reply_.data()) {
        reply_.clear();
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
        if (target_.indicator) target_.indicator(false);
    }
    Discard_file();
    completion_ = nullptr;
    busy_ = false;
}

void Feed_download::Answer_begins() {
    if (answered_) return;
    answered_ = true;
    if (target_.on_answer) target_.on_answer();
    file_ = std::make_unique<Feed_file_writer>(target_.file);
    // A file that cannot be written: the answer is still read, and not kept.
    if (!file_->Open()) file_.reset();
}

void Feed_download::Take_bytes() {
    if (!reply_ || !reply_->isOpen()) return;
    const QByteArray piece = reply_->readAll();
    if (piece.isEmpty()) return;
    Answer_begins();
    received_ += piece.size();
    if (received_ > Most_feed_bytes) {
        Cut_off();
        return;
    }
    if (target_.byte_count) *target_.byte_count += static_cast<int>(piece.size());
    const std::string_view text =
        Chunk_text(std::string_view(piece.constData(), static_cast<std::size_t>(piece.size())));
    if (file_) file_->Write(text.data(), static_cast<qint64>(text.size()));
    if (target_.on_text) target_.on_text(text);
}

void Feed_download::Transfer_ended() {
    QNetworkReply* reply = reply_.data();
    if (!reply) return;
    Take_bytes();
    if (!reply_) return;  // cut off: Take_bytes has finished the transfer
    // Headers without a body (an empty answer) still count as an answer.
    if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()) Answer_begins();
    const bool whole = answered_ && Whole_answer(reply->error());
    reply_.clear();
    reply->deleteLater();
    Finish(whole);
}

// An answer longer than any feed is no feed: the transfer ends at once, as
// one that broke off, so the rest is never read and nothing of it is kept.
void Feed_download::Cut_off() {
    QNetworkReply* reply = reply_.data();
    reply_.clear();
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
    Finish(false);
}

void Feed_download::Finish(bool whole) {
    if (whole) {
        outcome_ = Download_outcome::Answered;
        if (file_) file_->Commit();
        file_.reset();
    } else {
        if (answered_) outcome_ = Download_outcome::Broken_off;
        Discard_file();
        if (target_.byte_count) *target_.byte_count = 0;
    }
    if (target_.indicator) target_.indicator(false);
    Deliver(generation_);
}

void Feed_download::Discard_file() {
    if (file_) file_->Discard();
    file_.reset();
}

void Feed_download::Deliver(int generation) {
    if (generation != generation_ || !busy_) return;
    if (Pop_up_open()) {
        QTimer::singleShot(Pop_up_wait_ms, this, [this, generation] { Deliver(generation); });
        return;
    }
    std::function<void()> completion = std::move(completion_);
    completion_ = nullptr;
    busy_ = false;
    if (completion) completion();
}
