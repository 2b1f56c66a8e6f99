// The browser view against a loopback HTTP server: what it shows, the progress
// it reports, and that loading never holds up the event loop.
#include "platform/browser_view.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QMovie>
#include <QPixmap>
#include <QRect>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>

#include <algorithm>
#include <utility>
#include <vector>

#include "support/event_wait.h"
#include "ui/local_http_server.h"

namespace {

using Progress = std::pair<long, long>;
// Runs a real BrowserView against a loopback server that answers with prepared responses,
// including slow, cut-off and stalled ones. Navigate() only starts a load, so the tests follow it
// through the view's progress signal, which the fixture collects as pairs of bytes and maximum. A
// pair of zeros ends a load; the fixture's Load() clears the list, starts a page and runs the
// event loop until that pair arrives. What was loaded is then judged by the kind of content, the
// page's plain text or the pixels of a grabbed picture.
const Progress kEnd{0, 0};

// A 1x1 GIF whose frames alternate black and white, 0.1 s each, looping.
QByteArray Gif(int frames) {
    QByteArray gif = "GIF89a";
    gif += QByteArray::fromHex("01000100800000000000ffffff");
    gif += QByteArray::fromHex("21ff0b") + "NETSCAPE2.0" + QByteArray::fromHex("0301000000");
    // The number of frames decides what the view should make of the result: one frame gives a
    // still image, more give an animation.
    for (int i = 0; i < frames; ++i) {
        gif += QByteArray::fromHex("21f904000a000000");
        gif += QByteArray::fromHex("2c000000000100010000");
        gif += QByteArray::fromHex(i % 2 == 0 ? "0202440100" : "02024c0100");
    }
    gif += ';';
    return gif;
}

QImage Solid(QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QByteArray Encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    // The buffer writes straight into `bytes`, so the encoded file is complete there when save()
    // returns.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Allows each channel to be up to 15 off, which absorbs the small changes from JPEG coding and
// smoothing. The limit is wide enough for #f0f0f0 to count as white, since 255 and 240 differ by
// 15.
bool Near(QColor a, QColor b) {
    return qAbs(a.red() - b.red()) < 16 && qAbs(a.green() - b.green()) < 16 &&
           qAbs(a.blue() - b.blue()) < 16;
}

// Smallest rectangle holding every pixel near `colour` (empty when none is).
QRect Extent(const QImage& image, QColor colour) {
    QRect extent;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (Near(image.pixelColor(x, y), colour)) {
                // Joining a rectangle to an empty one gives the rectangle itself, so the first
                // match needs no special case.
                extent |= QRect(x, y, 1, 1);
            }
        }
    }
    return extent;
}

Canned_response Body(QByteArray content_type, QByteArray body) {
    Canned_response response;
    response.content_type = std::move(content_type);
    response.body = std::move(body);
    return response;
}

class BrowserViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Listening());
        // The grabs and probe points depend on this size. A test that needs another one resizes
        // the view itself.
        view.resize(200, 100);
        // Every event is kept in order, so that a test can look at the whole course of a load and
        // not just at its end.
        QObject::connect(&view, &BrowserView::ProgressChange,
                         [this](long p, long max) { progress.emplace_back(p, max); });
    }

    // The list may be empty before the first event, which counts as not ended.
    bool Ended() const { return !progress.empty() && progress.back() == kEnd; }

    // Loads `target` and waits for the end of the load.
    void Load(const QByteArray& target) {
        // Without this, the end of an earlier load would still be last in the list and the wait
        // would finish at once.
        progress.clear();
        view.Navigate(server.Url(target).toString());
        ASSERT_TRUE(Run_until([this] { return Ended(); }));
    }

    // The text browser keeps its last page, so this is meaningful only after a load that showed
    // text or HTML.
    QString Page_text() const { return view.findChild<QTextBrowser*>()->toPlainText(); }

    // Members are destroyed in reverse order, so the view goes before the server it may still be
    // loading from.
    LocalHttpServer server;
    BrowserView view;
    std::vector<Progress> progress;
};

TEST_F(BrowserViewTest, ReportsGrowingProgressThenEndsWithZeroZero) {
    // 200000 bytes in chunks of 25000 make 8 chunks, 20 ms apart, which leaves time for several
    // progress events.
    const QByteArray body(200000, 'x');
    for (bool send_length : {true, false}) {
        SCOPED_TRACE(send_length ? "with length" : "without length");
        Canned_response slow = Body("text/plain", body);
        slow.send_length = send_length;
        slow.chunk_bytes = 25000;
        slow.chunk_interval_ms = 20;
        server.Serve("/slow", slow);

        Load("/slow");

        ASSERT_GE(progress.size(), 3u) << "progress must keep coming while the page loads";
        // With no length in the answer the maximum is unknown and is reported as -1.
        const long expected_max = send_length ? long(body.size()) : -1;
        long previous = 0;
        // The last event, the pair of zeros, is left out. Adding to i instead of subtracting from
        // size() avoids wrapping round if the list is empty.
        for (size_t i = 0; i + 1 < progress.size(); ++i) {
            EXPECT_NE(progress[i], kEnd) << "end reported mid-load at event " << i;
            EXPECT_GT(progress[i].first, previous);
            EXPECT_EQ(progress[i].second, expected_max);
            previous = progress[i].first;
        }
        // The last real event must account for the whole body, whether or not its length was
        // known.
        EXPECT_EQ(previous, long(body.size()));
        EXPECT_TRUE(Page_text().startsWith("xxxx"));
    }
    EXPECT_EQ(server.Requests().value(0).headers.value("user-agent"), "nimbrel");
}

TEST_F(BrowserViewTest, ShowsWhatTheBodyIs) {
    struct Case {
        const char* name;
        Canned_response response;
        BrowserView::Shown shown;
    };
    Canned_response missing = Body("text/html", "<p>gone</p>");
    missing.status = 404;
    // The bytes decide, not the declared type: a GIF sent as plain text is still an image. The two
    // large pages are one byte over 1024 × 1024, just past what is shown as text. An error page
    // stays hidden although its HTML is valid.
    const std::vector<Case> cases = {
        {"animated gif", Body("image/gif", Gif(3)), BrowserView::Shown::Animation},
        {"still gif", Body("image/gif", Gif(1)), BrowserView::Shown::Image},
        {"png", Body("image/png", Encoded(Solid({8, 8}, Qt::blue), "PNG")),
         BrowserView::Shown::Image},
        {"jpeg", Body("image/jpeg", Encoded(Solid({8, 8}, Qt::blue), "JPG")),
         BrowserView::Shown::Image},
        {"image named as text", Body("text/plain", Gif(1)), BrowserView::Shown::Image},
        {"html", Body("text/html; charset=utf-8", "<p>Hi</p>"), BrowserView::Shown::Html},
        {"html over a megabyte", Body("text/html", QByteArray(1024 * 1024 + 1, 'x')),
         BrowserView::Shown::Nothing},
        {"text over a megabyte", Body("text/plain", QByteArray(1024 * 1024 + 1, 'x')),
         BrowserView::Shown::Nothing},
        {"broken image", Body("image/gif", "GIF89a\x01"), BrowserView::Shown::Nothing},
        {"binary", Body("application/octet-stream", QByteArray("\x00\x01\x02", 3)),
         BrowserView::Shown::Nothing},
        {"server error page", missing, BrowserView::Shown::Nothing},
        {"empty body", Body("image/gif", ""), BrowserView::Shown::Nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own path, with spaces replaced because they cannot stand in a request
        // line.
        const QByteArray target = "/" + QByteArray(c.name).replace(' ', '_');
        server.Serve(target, c.response);
        Load(target);
        EXPECT_EQ(view.Showing(), c.shown);
        // A movie exists only for an animation, so a still picture or a failure must also clear
        // one left by an earlier case.
        EXPECT_EQ(view.Movie() != nullptr, c.shown == BrowserView::Shown::Animation);
        // A load must end exactly once, after failures too, because callers wait for that event.
        EXPECT_EQ(std::count(progress.begin(), progress.end(), kEnd), 1);
    }
}

// A page is laid out as text, so nothing past a megabyte of one is shown;
// reading stops there instead of taking in the rest (an endless or 10 MB
// answer once cost the program its size several times over).
TEST_F(BrowserViewTest, StopsReadingAPageItCannotShow) {
    Canned_response huge = Body("text/html", QByteArray(8 * 1024 * 1024, 'x'));
    // The 8 MB body comes in pieces of 64 KB, so the view has a chance to stop partway.
    huge.chunk_bytes = 64 * 1024;
    server.Serve("/huge", huge);

    Load("/huge");

    EXPECT_EQ(view.Showing(), BrowserView::Shown::Nothing);
    long most = 0;
    for (const Progress& p : progress) most = std::max(most, p.first);
    // Some progress must be seen, or a load that failed at once would pass the limit below.
    // Staying under 2 MB leaves room for data already on its way when reading stops.
    EXPECT_GT(most, 0);
    EXPECT_LT(most, 2 * 1024 * 1024);
}

// A page that sets only its background keeps the web's black text in a dark
// desktop theme, instead of the theme's white text on its pale background.
TEST_F(BrowserViewTest, PagesKeepBlackTextInADarkTheme) {
    QPalette dark = view.palette();
    dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::WindowText, Qt::white);
    // Set before the page is loaded, so the page is laid out with the dark palette in force.
    view.setPalette(dark);
    server.Serve("/pale", Body("text/html", "<body bgcolor='#f0f0f0'><p><b>HHHH HHHH</b></p></body>"));
    Load("/pale");
    ASSERT_EQ(view.Showing(), BrowserView::Shown::Html);
    view.show();
    const QImage shot = view.grab().toImage();
    // Bold capitals have strokes thick enough to leave some nearly black pixels after smoothing.
    EXPECT_FALSE(Extent(shot, Qt::black).isEmpty()) << "no dark text on the pale page";
    EXPECT_FALSE(Extent(shot, QColor(0xf0, 0xf0, 0xf0)).isEmpty());
}

// A page that names its text colour on its body (a banner's white on navy)
// is drawn in that colour; the next page without one is black again.
TEST_F(BrowserViewTest, PagesTakeTheTextColourTheirBodyNames) {
    view.resize(300, 80);
    view.show();
    server.Serve("/navy", Body("text/html",
                               "<body bgcolor=\"#1D3557\" text=\"#FFFFFF\"><p>HHHH HHHH</p></body>"));
    Load("/navy");
    ASSERT_EQ(view.Showing(), BrowserView::Shown::Html);
    QImage shot = view.grab().toImage();
    EXPECT_FALSE(Extent(shot, Qt::white).isEmpty()) << "no white text on the navy page";
    // Looks for black as well, since finding white alone would not show that all of the text took
    // the page's colour.
    EXPECT_TRUE(Extent(shot, Qt::black).isEmpty()) << "black text on the navy page";

    // Loaded into the same view on purpose: the white of the page before must not carry over.
    server.Serve("/plain", Body("text/html", "<body bgcolor='#f0f0f0'><p>HHHH HHHH</p></body>"));
    Load("/plain");
    shot = view.grab().toImage();
    EXPECT_FALSE(Extent(shot, Qt::black).isEmpty()) << "no black text on the plain page";
}

TEST_F(BrowserViewTest, DecodesPageTextAsUtf8OrSingleByte) {
    struct Case {
        const char* content_type;
        QByteArray body;
    };
    // A lone 0xB0 is not valid UTF-8 and has to be read as a single-byte character, while 0xC2
    // 0xB0 is the same degree sign in UTF-8. The first two cases declare no character set, so the
    // bytes themselves must settle it.
    const std::vector<Case> cases = {
        {"text/html", "<p>72\xB0" "F</p>"},
        {"text/html", "<p>72\xC2\xB0" "F</p>"},
        {"text/html; charset=ISO-8859-1", "<p>72\xB0" "F</p>"},
        {"text/plain; charset=utf-8", "72\xC2\xB0" "F"},
    };
    for (const Case& c : cases) {
        // The body is traced in hexadecimal because the cases differ in bytes that may not print.
        SCOPED_TRACE(c.body.toHex().constData());
        server.Serve("/degrees", Body(c.content_type, c.body));
        Load("/degrees");
        EXPECT_EQ(Page_text(), QStringLiteral("72\u00B0F"));
    }
}

TEST_F(BrowserViewTest, AnimatedGifPlays) {
    server.Serve("/anim.gif", Body("image/gif", Gif(4)));
    Load("/anim.gif");
    QMovie* movie = view.Movie();
    ASSERT_NE(movie, nullptr);
    EXPECT_GT(movie->frameCount(), 1);
    EXPECT_EQ(movie->state(), QMovie::Running);
    const int first = movie->currentFrameNumber();
    // A change of frame proves that the movie is playing and not merely marked as running. At 0.1
    // s a frame, two seconds are ample.
    EXPECT_TRUE(Run_until([&] { return movie->currentFrameNumber() != first; }, 2000));
}

// The page's pictures come over the network; a picture naming a local file
// must never be read from the disk.
TEST_F(BrowserViewTest, HtmlShowsTextAndFetchedPicturesButNoLocalFiles) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString local = dir.filePath("red.png");
    ASSERT_TRUE(Solid({40, 40}, Qt::red).save(local));
    // The page names this picture as plain "blue.png", so it is found only if the name is resolved
    // against the page's own folder, /pics/.
    server.Serve("/pics/blue.png", Body("image/png", Encoded(Solid({40, 40}, Qt::blue), "PNG")));
    // The local file is named twice, as a file address and as a bare path, because either form
    // could lead to the disk. The script must not run, nor its source appear as text.
    const QByteArray html = "<html><body><p>Cloudy <b>and</b> cool</p>"
                            "<img src=\"blue.png\">"
                            "<img src=\"" + QUrl::fromLocalFile(local).toEncoded() + "\">"
                            "<img src=\"" + local.toUtf8() + "\">"
                            "<script>document.write('ran')</script></body></html>";
    server.Serve("/pics/page.html", Body("text/html", html));
    view.show();

    Load("/pics/page.html");

    EXPECT_EQ(view.Showing(), BrowserView::Shown::Html);
    EXPECT_TRUE(Page_text().contains("Cloudy and cool"));
    EXPECT_FALSE(Page_text().contains("ran"));
    // Pictures may arrive after the page's own end event, so the view is grabbed again and again
    // until the blue one covers 40 by 40 pixels.
    ASSERT_TRUE(Run_until([this] {
        return Extent(view.grab().toImage(), Qt::blue).size() == QSize(40, 40);
    })) << "the fetched picture never appeared at its own size";
    // Checked only after the blue picture has appeared, when the page is known to have drawn its
    // pictures.
    EXPECT_TRUE(Extent(view.grab().toImage(), Qt::red).isEmpty());
}

TEST_F(BrowserViewTest, RefreshFetchesTheLastAddressAgain) {
    progress.clear();
    view.Refresh();
    Run_for(50);
    EXPECT_TRUE(progress.empty()) << "nothing to reload before the first address";

    server.Serve("/note", Body("text/plain", "first"));
    Load("/note");
    // The same path now gives another text, so seeing it proves a new request and not a kept copy.
    server.Serve("/note", Body("text/plain", "second"));
    // The end of the first load must be cleared away, or the wait below would be over before the
    // reload began.
    progress.clear();
    view.Refresh();
    ASSERT_TRUE(Run_until([this] { return Ended(); }));
    EXPECT_EQ(Page_text(), "second");
}

TEST_F(BrowserViewTest, IgnoresAddressesThatAreNotWebAddresses) {
    server.Serve("/note", Body("text/plain", "kept"));
    Load("/note");
    const QUrl loaded = view.Address();
    // The list holds other schemes, a local path, a relative name, an empty address and one with
    // no host. Each must leave the page, its address and the progress list as they were.
    for (const char* address : {"file:///etc/hosts", "ftp://127.0.0.1/x.gif", "javascript:alert(1)",
                                "about:blank", "/etc/hosts", "pics/x.gif", "", "http://"}) {
        SCOPED_TRACE(address);
        progress.clear();
        view.Navigate(address);
        EXPECT_FALSE(view.Loading());
        // Gives an event sent late the chance to show up before the list is checked.
        Run_for(30);
        EXPECT_TRUE(progress.empty());
        EXPECT_EQ(view.Address(), loaded);
        EXPECT_EQ(Page_text(), "kept");
    }
}

TEST_F(BrowserViewTest, FollowsRedirectsToWebAddressesOnly) {
    server.Serve("/pic.gif", Body("image/gif", Gif(1)));
    struct Case {
        QByteArray location;
        BrowserView::Shown shown;
    };
    // A redirect may name a path on the same server or a full web address; both lead to the
    // picture. A refused target still has to end the load, since Load() waits for that.
    const std::vector<Case> cases = {
        {"/pic.gif", BrowserView::Shown::Image},
        {server.Url("/pic.gif").toEncoded(), BrowserView::Shown::Image},
        {"file:///etc/hosts", BrowserView::Shown::Nothing},
        {"ftp://127.0.0.1/pic.gif", BrowserView::Shown::Nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location.constData());
        Canned_response moved;
        moved.status = 302;
        moved.headers = {{"Location", c.location}};
        server.Serve("/moved", moved);
        Load("/moved");
        EXPECT_EQ(view.Showing(), c.shown);
    }
}

TEST_F(BrowserViewTest, StalledServerNeverHoldsUpTheEventLoop) {
    Canned_response stalled = Body("image/gif", QByteArray(100000, 'g'));
    // The server sends 1000 of the 100000 bytes and then nothing more, so the load stays open for
    // the whole test.
    stalled.stall_after = 1000;
    server.Serve("/stalled", stalled);

    QElapsedTimer clock;
    clock.start();
    view.Navigate(server.Url("/stalled").toString());
    const qint64 navigate_ms = clock.elapsed();

    qint64 longest_gap = 0;
    qint64 last_tick = clock.elapsed();
    QTimer ticker;
    // The timer should fire about every 10 ms. If something blocks the event loop, the next tick
    // comes late and the gap records how long it was held up.
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longest_gap = qMax(longest_gap, clock.elapsed() - last_tick);
        last_tick = clock.elapsed();
    });
    ticker.start(10);
    Run_for(600);

    // Navigate() has to return without waiting for the network, so it is timed separately from the
    // event loop.
    EXPECT_LT(navigate_ms, 50);
    EXPECT_LT(longest_gap, 50);
    // The load must still be open here; had it failed early, the short gaps would prove nothing.
    EXPECT_TRUE(view.Loading());
    EXPECT_FALSE(Ended());
    std::printf("[ figures ] Navigate %lld ms, longest event-loop gap %lld ms\n",
                static_cast<long long>(navigate_ms), static_cast<long long>(longest_gap));
}

TEST_F(BrowserViewTest, NewNavigateDropsTheLoadInProgress) {
    Canned_response stalled = Body("image/gif", QByteArray(100000, 'g'));
    stalled.stall_after = 1000;
    server.Serve("/stalled", stalled);
    const QByteArray gif = Gif(1);
    server.Serve("/pic.gif", Body("image/gif", gif));

    view.Navigate(server.Url("/stalled").toString());
    // Waits for the first progress event, so that a load is really under way when the next address
    // replaces it.
    ASSERT_TRUE(Run_until([this] { return !progress.empty(); }));
    Load("/pic.gif");
    // Leaves time for stray events of the dropped load to arrive after the new one has ended.
    Run_for(100);

    EXPECT_EQ(view.Showing(), BrowserView::Shown::Image);
    EXPECT_EQ(view.Address(), server.Url("/pic.gif"));
    EXPECT_EQ(progress.back(), kEnd);
    for (size_t i = 0; i + 1 < progress.size(); ++i) {
        // The maximum tells the two loads apart: the stalled one reports 100000, the new one the
        // size of the small GIF.
        EXPECT_EQ(progress[i].second, long(gif.size())) << "an event of the dropped load";
    }
    // Forgetting the old load is not enough; its connection must be closed as well, which the
    // server sees as the client leaving early.
    EXPECT_TRUE(Run_until([this] { return server.Client_left_early("/stalled"); }));
}

// A blue picture with a red 15-pixel left and 25-pixel top margin.
TEST_F(BrowserViewTest, OffsetsHideThePageMarginsAndResizableScales) {
    QImage page = Solid({60, 60}, Qt::blue);
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            // The two margins overlap in the corner, so blue begins at column 15 and row 25.
            if (x < 15 || y < 25) {
                page.setPixelColor(x, y, Qt::red);
            }
        }
    }
    server.Serve("/margins.png", Body("image/png", Encoded(page, "PNG")));
    struct Case {
        int top, left;
        bool resizable;
        QPoint probe;
        QColor expected;
    };
    const QColor base = view.palette().color(QPalette::Base);
    // With offsets of -25 and -15, page pixel (15, 25) lands on (0, 0), so the corner turns from
    // red to blue. That leaves 45 by 35 pixels of picture, and (150, 80) shows the plain
    // background. When resizable, the picture is scaled up to the 200 by 100 view, so even (195,
    // 95) is blue.
    const std::vector<Case> cases = {
        {0, 0, false, {0, 0}, Qt::red},
        {-25, -15, false, {0, 0}, Qt::blue},
        {-25, -15, false, {150, 80}, base},
        {-25, -15, true, {195, 95}, Qt::blue},
    };
    view.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.top << "/" << c.left << " resizable " << c.resizable);
        // The offsets and the scaling are set before the load, so each case lays out its picture
        // with its own values.
        view.Set_top(c.top);
        view.Set_left(c.left);
        view.Set_resizable(c.resizable);
        Load("/margins.png");
        EXPECT_TRUE(Near(view.grab().toImage().pixelColor(c.probe), c.expected));
    }
}

}  // namespace
