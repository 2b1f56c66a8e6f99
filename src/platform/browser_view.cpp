#include "platform/browser_view.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QMovie>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPalette>
#include <QRegularExpression>
#include <QPixmap>
#include <QPointer>
#include <QResizeEvent>
#include <QSet>
#include <QStackedWidget>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include "base/picture_format.h"
#include "base/config.h"
#include "base/transfer.h"
#include "base/web_address.h"

namespace {

constexpr int kMaxRedirects = 10;
// A page or image larger than this is treated as a failed load: the views
// show maps and banners of a few hundred kilobytes, and an endless or huge
// body must not fill the memory.
constexpr qint64 kMaxBodyBytes = 32 * 1024 * 1024;
// A page shown as text is laid out whole, which takes many times its size:
// the views' pages are a few kilobytes, so a longer one is not shown.
constexpr qint64 kMaxTextBytes = 1024 * 1024;
// Pictures fetched for one HTML page at most.
constexpr int kMaxPageImages = 32;

// What the network stack holds for a load before the view takes it.
constexpr qint64 kReadBufferBytes = 256 * 1024;

bool Is_web_address(const QUrl& url) {
    return url.isValid() && ::Is_web_address(url.toEncoded().toStdString());
}

QNetworkRequest Web_request(const QUrl& url) {
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("nimbrel"));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    request.setTransferTimeout(Config.Timeout);
    return request;
}

// Follows a redirect only to another http or https address.
void Guard_redirects(QNetworkReply* reply, QObject* context) {
    QObject::connect(reply, &QNetworkReply::redirected, context, [reply](const QUrl& target) {
        if (Is_web_address(reply->url().resolved(target))) {
            emit reply->redirectAllowed();
        } else {
            reply->abort();
        }
    });
}

// Body size the server announced, or -1 when it gave none or when the body
// arrives compressed (the announced size is then not the size received).
qint64 Expected_size(const QNetworkReply& reply) {
    const QVariant length = reply.header(QNetworkRequest::ContentLengthHeader);
    if (!length.isValid() || reply.hasRawHeader("Content-Encoding")) {
        return -1;
    }
    return length.toLongLong();
}

// Media type without parameters, lower case ("text/html").
QByteArray Media_type(const QByteArray& content_type) {
    const int semicolon = content_type.indexOf(';');
    return content_type.left(semicolon < 0 ? content_type.size() : semicolon)
        .trimmed()
        .toLower();
}

// Longest body of this type the view can show: a page is laid out as text,
// anything else may be a picture. Reading stops there.
qint64 Most_body_bytes(const QByteArray& content_type) {
    const QByteArray type = Media_type(content_type);
    const bool page = type == "text/html" || type == "application/xhtml+xml";
    return page ? kMaxTextBytes : kMaxBodyBytes;
}

// Text of a page: the charset the server names when it is UTF-8 or Latin-1;
// otherwise UTF-8 when the bytes are valid UTF-8, else Latin-1 (the
// single-byte pages of older servers).
QString Page_text(const QByteArray& body, const QByteArray& content_type) {
    const QByteArray type = content_type.toLower();
    if (type.contains("charset=utf-8") || type.contains("charset=\"utf-8\"")) {
        return QString::fromUtf8(body);
    }
    if (type.contains("charset=iso-8859-1") || type.contains("charset=windows-1252") ||
        type.contains("charset=us-ascii")) {
        return QString::fromLatin1(body);
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(body);
    return utf8.hasError() ? QString::fromLatin1(body) : text;
}

// The text colour a page asks for with its body's `text` attribute, which
// the rich-text engine does not read itself; the web's black otherwise.
QColor Page_text_colour(const QString& html) {
    static const QRegularExpression body(
        QStringLiteral("<body\\b[^>]*?\\btext\\s*=\\s*[\"']?([#0-9A-Za-z]+)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = body.match(html);
    const QColor colour = match.hasMatch() ? QColor(match.captured(1)) : QColor();
    return colour.isValid() ? colour : QColor(Qt::black);
}

// An HTML view that never reads anything by itself: pictures arrive over the
// network and are added to its document; every other resource, and every
// picture not (yet) fetched, is blank. Without this a downloaded page could
// show local files ("file:", relative paths) in the view.
class Web_text_view : public QTextBrowser {
public:
    explicit Web_text_view(QWidget* parent) : QTextBrowser(parent) {
        setOpenLinks(false);
        setOpenExternalLinks(false);
        setFrameShape(QFrame::NoFrame);
        setUndoRedoEnabled(false);
        // Pages are written for the web's own defaults, black text and blue
        // links on white, whatever the desktop's theme: a page that sets only
        // its background would otherwise take a dark theme's white text.
        QPalette page = palette();
        page.setColor(QPalette::Base, Qt::white);
        page.setColor(QPalette::Text, Qt::black);
        page.setColor(QPalette::Link, QColor(0x00, 0x00, 0xEE));
        page.setColor(QPalette::LinkVisited, QColor(0x55, 0x1A, 0x8B));
        setPalette(page);
    }

    QVariant loadResource(int type, const QUrl&) override {
        if (type == QTextDocument::ImageResource) {
            QImage blank(1, 1, QImage::Format_ARGB32);
            blank.fill(Qt::transparent);
            return blank;
        }
        return QString();
    }
};

// One network manager for every browser view: each manager keeps a thread and
// its connections, and the views load a page or two at a time between them.
// The feeds have their own, so that a stalled feed never holds up a page.
QNetworkAccessManager* Views_network() {
    static QPointer<QNetworkAccessManager> manager;
    if (!manager) manager = new QNetworkAccessManager(QCoreApplication::instance());
    return manager;
}

// Names of the pictures an HTML document refers to, in document order.
QList<QString> Image_names(const QTextDocument& document) {
    QList<QString> names;
    QSet<QString> seen;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat()) {
                continue;
            }
            const QString name = format.toImageFormat().name();
            if (!name.isEmpty() && !seen.contains(name)) {
                seen.insert(name);
                names.append(name);
            }
        }
    }
    return names;
}

}  // namespace

BrowserView::BrowserView(QWidget* parent)
    : QWidget(parent),
      manager_(Views_network()),
      stack_(new QStackedWidget(this)),
      blank_(new QWidget(stack_)),
      image_(new QLabel(stack_)),
      text_(new Web_text_view(stack_)) {
    // Until a page arrives the view shows the panel behind it, not a blank page.
    setAutoFillBackground(false);
    setBackgroundRole(QPalette::Base);
    image_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image_->setBackgroundRole(QPalette::Base);
    stack_->addWidget(blank_);
    stack_->addWidget(image_);
    stack_->addWidget(text_);
    stack_->setCurrentWidget(blank_);
    Apply_scaling();
    Place_content();
}

BrowserView::~BrowserView() {
    Drop_load();
    Clear();
}

void BrowserView::Navigate(const QString& address) {
    const QUrl url(address.trimmed(), QUrl::TolerantMode);
    if (!Is_web_address(url)) {
        return;
    }
    address_ = url;
    Start(url);
}

void BrowserView::Navigate(const char* address) {
    if (address != nullptr) {
        Navigate(QString::fromLatin1(address));
    }
}

void BrowserView::Refresh() {
    if (!address_.isEmpty()) {
        Start(address_);
    }
}

void BrowserView::Set_full_screen(bool on) {
    full_screen_ = on;
}

void BrowserView::Set_resizable(bool on) {
    resizable_ = on;
    Apply_scaling();
}

void BrowserView::Set_top(int pixels) {
    top_ = pixels;
    Place_content();
}

void BrowserView::Set_left(int pixels) {
    left_ = pixels;
    Place_content();
}

void BrowserView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Place_content();
}

void BrowserView::Place_content() {
    stack_->setGeometry(left_, top_, qMax(0, width() - left_), qMax(0, height() - top_));
}

void BrowserView::Apply_scaling() {
    image_->setScaledContents(resizable_);
}

void BrowserView::Start(const QUrl& address) {
    Drop_load();
    body_.clear();
    last_received_ = 0;
    last_total_ = 0;
    QNetworkReply* reply = manager_->get(Web_request(address));
    reply->setReadBufferSize(kReadBufferBytes);
    reply_ = reply;
    Guard_redirects(reply, this);
    // A redirect's own body is not the page.
    connect(reply, &QNetworkReply::redirected, this, [this] { body_.clear(); });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] { On_data(reply); });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { On_finished(reply); });
}

// Stops the load in progress without any further signal from it.
void BrowserView::Drop_load() {
    if (reply_.isNull()) {
        return;
    }
    QNetworkReply* reply = reply_;
    reply_ = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

// Progress is counted from the bytes as they arrive, so that it is reported
// at once rather than at the network stack's own pace.
void BrowserView::On_data(QNetworkReply* reply) {
    if (reply != reply_) {
        return;
    }
    body_ += reply->readAll();
    if (body_.size() > Most_body_bytes(reply->rawHeader("Content-Type"))) {
        reply->abort();  // ends as a failed load through On_finished
        return;
    }
    const qint64 received = body_.size();
    const qint64 total = Expected_size(*reply);
    // (0, 0) is reserved for the end of the load; repeats say nothing new.
    if ((received == 0 && total == 0) || received < last_received_ ||
        (received == last_received_ && total == last_total_)) {
        return;
    }
    last_received_ = received;
    last_total_ = total;
    emit ProgressChange(static_cast<long>(received), static_cast<long>(total));
}

void BrowserView::On_finished(QNetworkReply* reply) {
    if (reply != reply_) {
        return;
    }
    reply_ = nullptr;
    reply->deleteLater();
    const QByteArray body = body_ + reply->readAll();
    body_.clear();
    const QByteArray content_type = reply->rawHeader("Content-Type");
    if (reply->error() == QNetworkReply::NoError && body.size() <= Most_body_bytes(content_type)) {
        Show_body(body, content_type, reply->url());
    } else {
        Clear();
    }
    emit ProgressChange(0, 0);
}

void BrowserView::Show_body(const QByteArray& body, const QByteArray& content_type,
                            const QUrl& from) {
    Clear();
    const QByteArray type = Media_type(content_type);
    const bool text_fits = body.size() <= kMaxTextBytes;
    if (type == "text/html" || type == "application/xhtml+xml") {
        if (text_fits) Show_html(body, content_type, from);
    } else if (Show_image(body)) {
    } else if (type.startsWith("text/") && text_fits) {
        text_->setPlainText(Page_text(body, content_type));
        stack_->setCurrentWidget(text_);
        shown_ = Shown::Html;
    }
    setAutoFillBackground(shown_ != Shown::Nothing);
}

// Shows `body` when it decodes as a picture; an animation plays from its own
// copy of the bytes. Returns false (view untouched) when it is no picture.
bool BrowserView::Show_image(const QByteArray& body) {
    const QByteArray format(
        Picture_format(std::string_view(body.constData(), static_cast<std::size_t>(body.size()))));
    if (format.isEmpty()) {
        return false;
    }
    movie_bytes_ = new QBuffer(this);
    movie_bytes_->setData(body);
    movie_bytes_->open(QIODevice::ReadOnly);
    movie_ = new QMovie(movie_bytes_, format, this);
    if (movie_->isValid() && movie_->frameCount() > 1) {
        image_->setMovie(movie_);
        movie_->start();
        stack_->setCurrentWidget(image_);
        shown_ = Shown::Animation;
        return true;
    }
    delete movie_;
    movie_ = nullptr;
    delete movie_bytes_;
    movie_bytes_ = nullptr;

    const QImage picture = QImage::fromData(body, format.constData());
    if (picture.isNull()) {
        return false;
    }
    image_->setPixmap(QPixmap::fromImage(picture));
    stack_->setCurrentWidget(image_);
    shown_ = Shown::Image;
    return true;
}

void BrowserView::Show_html(const QByteArray& body, const QByteArray& content_type,
                            const QUrl& from) {
    const QString html = Page_text(body, content_type);
    QPalette page = text_->palette();
    page.setColor(QPalette::Text, Page_text_colour(html));
    text_->setPalette(page);
    text_->document()->setBaseUrl(from);
    text_->setHtml(html);
    text_->document()->setBaseUrl(from);
    stack_->setCurrentWidget(text_);
    shown_ = Shown::Html;
    Fetch_page_images(from);
}

// Fetches the page's http and https pictures; each one is put into the page
// as it arrives. Pictures that fail stay blank.
void BrowserView::Fetch_page_images(const QUrl& base) {
    QTextDocument* document = text_->document();
    int started = 0;
    for (const QString& name : Image_names(*document)) {
        const QUrl url = base.resolved(QUrl(name));
        if (!Is_web_address(url) || started == kMaxPageImages) {
            continue;
        }
        ++started;
        QNetworkReply* reply = manager_->get(Web_request(url));
        image_replies_.append(reply);
        Guard_redirects(reply, this);
        connect(reply, &QNetworkReply::downloadProgress, this,
                [reply](qint64 received, qint64) {
                    if (received > kMaxBodyBytes) {
                        reply->abort();
                    }
                });
        connect(reply, &QNetworkReply::finished, this, [this, reply, url] {
            image_replies_.removeAll(reply);
            reply->deleteLater();
            const QImage picture = QImage::fromData(reply->readAll());
            if (reply->error() != QNetworkReply::NoError || picture.isNull()) {
                return;
            }
            QTextDocument* page = text_->document();
            page->addResource(QTextDocument::ImageResource, url, picture);
            page->markContentsDirty(0, page->characterCount());
        });
    }
}

// Empties the view and drops the pictures still coming for the last page.
void BrowserView::Clear() {
    for (const QPointer<QNetworkReply>& reply : std::as_const(image_replies_)) {
        if (!reply.isNull()) {
            reply->disconnect(this);
            reply->abort();
            reply->deleteLater();
        }
    }
    image_replies_.clear();
    image_->setMovie(nullptr);
    delete movie_;
    movie_ = nullptr;
    delete movie_bytes_;
    movie_bytes_ = nullptr;
    image_->clear();
    text_->clear();
    stack_->setCurrentWidget(blank_);
    shown_ = Shown::Nothing;
    setAutoFillBackground(false);
}
