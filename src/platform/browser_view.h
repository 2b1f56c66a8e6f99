#pragma once
// The embedded browser view: loads one web address at a time and shows what
// arrives - a still or animated image (PNG, JPEG, GIF) or a simple HTML page
// (no scripts). Used for the map, radar and advisory images and for the brand
// banner, logos and icon.
//
// Loading never blocks the caller: Navigate returns at once and the transfer
// runs inside Qt's network stack; every signal is emitted on the thread that
// owns the view (the main thread).
#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QUrl>
#include <QWidget>

class QBuffer;
class QLabel;
class QMovie;
class QNetworkAccessManager;
class QNetworkReply;
class QStackedWidget;
class QTextBrowser;

class BrowserView : public QWidget {
    Q_OBJECT

public:
    // What the view has on display; a plain-text page counts as Html.
    enum class Shown { Nothing, Image, Animation, Html };

    explicit BrowserView(QWidget* parent = nullptr);
    ~BrowserView() override;

    // Starts loading `address` and returns at once. Only absolute http and
    // https addresses are loaded; anything else (another scheme, a relative or
    // empty text) is ignored and leaves the view and any load in progress
    // alone, since addresses come from downloaded files. A load in progress
    // is dropped silently: it reports no further progress.
    void Navigate(const QString& address);
    // The same, for the program's single-byte texts (read as Latin-1).
    void Navigate(const char* address);
    // Loads the last address that Navigate accepted again (dropping a load in
    // progress); does nothing when none was accepted yet.
    void Refresh();

    // Kept as set; no visual effect.
    void Set_full_screen(bool on);
    // On: an image is scaled to fill the view. Off: shown at its own size.
    void Set_resizable(bool on);
    // Pixels by which the content is shifted; negative values move the page's
    // own top and left margins out of sight. The content still reaches the
    // view's right and bottom edges.
    void Set_top(int pixels);
    void Set_left(int pixels);

    bool Full_screen() const { return full_screen_; }
    bool Resizable() const { return resizable_; }
    int Top() const { return top_; }
    int Left() const { return left_; }

    // The last address Navigate accepted (empty before the first).
    QUrl Address() const { return address_; }
    bool Loading() const { return !reply_.isNull(); }
    Shown Showing() const { return shown_; }
    // The animation on display, or nullptr when none is.
    QMovie* Movie() const { return movie_; }

signals:
    // While a page loads: (bytes received, bytes expected), the expected
    // total being -1 when the server does not tell it. Received counts only
    // grow and never report (0, 0) mid-load. When the load ends, in success
    // or failure, exactly (0, 0) follows, after the new content (or the empty
    // view of a failure) is in place. A load dropped by a newer Navigate or
    // Refresh reports nothing more.
    void ProgressChange(long progress, long progress_max);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Start(const QUrl& address);
    void Drop_load();
    void On_data(QNetworkReply* reply);
    void On_finished(QNetworkReply* reply);
    void Show_body(const QByteArray& body, const QByteArray& content_type, const QUrl& from);
    bool Show_image(const QByteArray& body);
    void Show_html(const QByteArray& body, const QByteArray& content_type, const QUrl& from);
    void Fetch_page_images(const QUrl& base);
    void Clear();
    void Place_content();
    void Apply_scaling();

    QNetworkAccessManager* manager_;
    QStackedWidget* stack_;
    QWidget* blank_;
    QLabel* image_;
    QTextBrowser* text_;
    QMovie* movie_ = nullptr;
    QBuffer* movie_bytes_ = nullptr;

    QPointer<QNetworkReply> reply_;
    QList<QPointer<QNetworkReply>> image_replies_;
    QUrl address_;
    QByteArray body_;  // of the load in progress
    Shown shown_ = Shown::Nothing;
    qint64 last_received_ = 0;
    qint64 last_total_ = 0;

    bool full_screen_ = false;
    bool resizable_ = false;
    int top_ = 0;
    int left_ = 0;
};
