// Nimbrel as installed (the weather source "live", no server named by the
// environment), its gateway's sources the recorded answers on loopback, used
// from the keyboard as a user would: a recorded tornado warning turns the
// advisory indicator red and the desktop hears of it once, and every fault
// of the advisory source keeps it so, also in a gateway that has nothing
// kept; Find Weather lists the recorded places and the one chosen shows its
// weather; a favourite airport's slot is filled; the radar view shows the
// recorded picture of the place's radar site.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTcpServer>
#include <QTemporaryDir>
#include <csignal>

#include "live/testing/fake_upstream.h"
#include "notification_service.h"
#include "support/event_wait.h"
#include "x_keyboard.h"

namespace {

using nimbrel_live_testing::Fault;

// The process ids of `parent`'s children running the gateway.
QList<qint64> Gateway_children(qint64 parent) {
    QList<qint64> children;
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number) continue;
        QFile stat("/proc/" + entry + "/stat");
        if (!stat.open(QIODevice::ReadOnly)) continue;
        const QString text = QString::fromLatin1(stat.readAll());
        const QStringList after = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (text.contains("(nimbrel_gateway)") && after.size() > 1 && after[1].toLongLong() == parent)
            children << pid;
    }
    return children;
}

// The screen as a picture.
QImage Screen() {
    QProcess import;
    import.start("import", {"-window", "root", "png:-"});
    import.waitForFinished(15000);
    return QImage::fromData(import.readAllStandardOutput(), "PNG");
}

// Pixels of the main window's area (795 x 620 at the top left: there is no
// window manager) within `rows` from the top, of a colour close to `rgb`.
int Pixels_like(const QImage& screen, QRgb rgb, int top, int rows) {
    int count = 0;
    for (int y = top; y < top + rows && y < screen.height(); ++y)
        for (int x = 0; x < 795 && x < screen.width(); ++x) {
            const QRgb p = screen.pixel(x, y);
            if (std::abs(qRed(p) - qRed(rgb)) < 40 && std::abs(qGreen(p) - qGreen(rgb)) < 40 &&
                std::abs(qBlue(p) - qBlue(rgb)) < 40)
                ++count;
        }
    return count;
}

// The advisory indicator at the right of the status strip, red at level 4.
bool Indicator_red() { return Pixels_like(Screen(), qRgb(0xE0, 0x20, 0x20), 580, 40) > 40; }

int Free_port() {
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

class Live_views_program : public testing::Test {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
        ASSERT_TRUE(upstream_.start());
        QDir(data_.path()).mkpath("data");
    }
    void TearDown() override {
        if (program_.state() != QProcess::NotRunning) {
            program_.terminate();
            if (!program_.waitForFinished(5000)) program_.kill();
        }
        upstream_.stop();
    }

    void Seed(const QJsonObject& panels) {
        QFile settings(data_.filePath("data/setup.bin"));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write(QJsonDocument(QJsonObject{{"panels", panels}}).toJson());
    }

    void Launch(const QProcessEnvironment& extra = QProcessEnvironment()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString& name : env.keys())
            if (name.startsWith("NIMBREL_") && name.endsWith("_SERVER")) env.remove(name);
        env.remove("NIMBREL_WEATHER_SOURCE");
        env.remove("QT_QPA_PLATFORM");
        env.insert("NIMBREL_DATA_DIR", data_.path());
        env.insert("NIMBREL_LIVE_UPSTREAM", QString::fromStdString(upstream_.base_url()));
        env.insert("ASAN_OPTIONS", "detect_leaks=0");
        env.insert(extra);
        program_.setProcessEnvironment(env);
        program_.start(QStringLiteral(NIMBREL_PROGRAM_DIR "/nimbrel"), {});
        ASSERT_TRUE(program_.waitForStarted(5000));
    }

    QByteArray Data_file(const QString& name) const {
        QFile f(data_.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    std::string Said() { return program_.readAllStandardError().toStdString(); }

    // The main window, once its title shows a reading ("59° 63% SW@9").
    unsigned long Main_window() { return Window_titled("\xC2\xB0 "); }

    bool Press_in_main_window(const std::string& keys) {
        unsigned long main = 0;
        Run_until([&] { return (main = Main_window()) != 0; }, 30000, 200);
        return keyboard_.Focus(main) && keyboard_.Key(keys);
    }

    nimbrel_live_testing::FakeUpstream upstream_;
    QTemporaryDir data_;
    QProcess program_;
    X_keyboard keyboard_;
};

TEST_F(Live_views_program, ATornadoWarningIsRedAndNotifiedOnceAndEveryFaultKeepsItShown) {
    ASSERT_TRUE(keyboard_.Ready()) << "the display's XTEST extension";
    Notification_service notifications;
    ASSERT_TRUE(notifications.Running()) << "a private session bus with dbus-daemon";
    Seed({{"1", QJsonObject{{"city", "Port Alder"}, {"state", "WA"}, {"zip", ""}}}});
    QProcessEnvironment bus;
    bus.insert("DBUS_SESSION_BUS_ADDRESS", notifications.Address());
    Launch(bus);
    ASSERT_TRUE(Run_until([&] { return Data_file("data/warning.txt").contains("WarningType:TOR"); }, 60000, 200))
        << Said();
    ASSERT_TRUE(Run_until(Indicator_red, 20000, 500)) << "the indicator turns red";
    ASSERT_TRUE(Run_until([&] { return !notifications.received.empty(); }, 10000, 100));
    EXPECT_EQ(notifications.received[0].body, "Tornado Warning,...,...");

    // Each fault meets a gateway that has nothing kept (the program starts a
    // killed one again), asked by the program's next try or by a refresh (F5).
    for (const Fault fault : {Fault::Stall, Fault::Throttled, Fault::ServerError, Fault::Garbage}) {
        SCOPED_TRACE(static_cast<int>(fault));
        upstream_.set_fault("alerts", fault);
        const int asked = upstream_.requests("alerts");
        const QList<qint64> before = Gateway_children(program_.processId());
        ASSERT_EQ(before.size(), 1);
        ::kill(static_cast<pid_t>(before.front()), SIGKILL);
        ASSERT_TRUE(Run_until(
            [&] {
                const QList<qint64> now = Gateway_children(program_.processId());
                return !now.isEmpty() && now.front() != before.front();
            },
            30000, 100));
        Run_for(1500);  // the new gateway listens
        ASSERT_TRUE(Press_in_main_window("F5"));
        ASSERT_TRUE(Run_until([&] { return upstream_.requests("alerts") > asked; }, 30000, 100))
            << "the fault met the gateway's request";
        Run_for(fault == Fault::Stall ? 8000 : 3000);
        EXPECT_TRUE(Data_file("data/warning.txt").contains("WarningType:TOR"));
        EXPECT_TRUE(Indicator_red());
        upstream_.clear();
    }
    EXPECT_EQ(notifications.received.size(), 1u) << "the warning never went away";
}

TEST_F(Live_views_program, FindWeatherListsTheRecordedPlacesAndTheChoiceShowsItsWeather) {
    ASSERT_TRUE(keyboard_.Ready()) << "the display's XTEST extension";
    Seed({{"1", QJsonObject{{"city", "Copper Mesa"}, {"state", "AZ"}, {"zip", "85377"}}}});
    Launch();
    ASSERT_TRUE(Run_until([&] { return Main_window() != 0; }, 60000, 200)) << Said();
    ASSERT_TRUE(Press_in_main_window("ctrl+k"));
    ASSERT_TRUE(keyboard_.Type("Alder"));
    ASSERT_TRUE(keyboard_.Key("Return"));
    unsigned long list = 0;
    ASSERT_TRUE(Run_until([&] { return (list = Window_titled("Choose a Location")) != 0; }, 30000, 200))
        << "the list of places";
    // The second of the four places: Alderwick Cross, abroad, by its name.
    ASSERT_TRUE(keyboard_.Focus(list));
    ASSERT_TRUE(keyboard_.Key("Down"));
    ASSERT_TRUE(keyboard_.Key("Return"));
    // EGWX, the recorded airport of Alderwick Cross: 15 C, dew point 8 C, 220 degrees at 8 knots.
    ASSERT_TRUE(Run_until([] { return Window_titled("59\xC2\xB0 63% SW@9") != 0; }, 60000, 200)) << Said();
    const QByteArray feed = Data_file("data/metar.txt");
    EXPECT_TRUE(feed.contains("City:Alderwick Cross\n")) << feed.toStdString();
    EXPECT_TRUE(feed.contains("WMO:Alderwick_Cross-GB\n"));
    EXPECT_EQ(Window_titled("Choose a Location"), 0u);
}

TEST_F(Live_views_program, AFavouriteAirportFillsItsSlotAndTheRadarViewShowsTheRecordedPicture) {
    ASSERT_TRUE(keyboard_.Ready()) << "the display's XTEST extension";
    // The gateway's port of the last run, which the favourites' addresses name.
    const int port = Free_port();
    ASSERT_GT(port, 0);
    QFile port_file(data_.filePath("live_gateway.port"));
    ASSERT_TRUE(port_file.open(QIODevice::WriteOnly));
    port_file.write(QByteArray::number(port) + "\n");
    port_file.close();
    const QString base = QString("http://127.0.0.1:%1/auto/tessaly/").arg(port);
    const QJsonArray favourites{QJsonArray{"Home location", QJsonValue()},
                                QJsonArray{"Sun Quarry", base + "85377?METAR=1&STATION=KSQW"},
                                QJsonArray{"Harbour", base + "85377?METAR=1&STATION=KPAQ"}};
    Seed({{"1", QJsonObject{{"city", "Copper Mesa"}, {"state", "AZ"}, {"zip", "85377"}}},
          {"6", QJsonObject{{"favorites", QJsonObject{{"items", favourites}, {"index", 0}}}}}});
    Launch();
    const auto filled = [&](const char* file, const char* station) {
        const QByteArray text = Data_file(file);
        return text.contains(QByteArray("Station:") + station) && text.contains("TempF:") &&
               !text.contains("TempF:N/A");
    };
    ASSERT_TRUE(Run_until([&] { return filled("data/fav1.txt", "KSQW") && filled("data/fav2.txt", "KPAQ"); },
                          60000, 200))
        << Said();
    // KSQW came with the home's box of reports; KPAQ, far away, by its id.
    int by_id = 0;
    for (const std::string& asked : upstream_.asked("reports")) {
        if (asked.find("ids=") == std::string::npos) continue;
        ++by_id;
        EXPECT_NE(asked.find("KPAQ"), std::string::npos) << asked;
        EXPECT_EQ(asked.find("KSQW"), std::string::npos) << asked;
    }
    EXPECT_EQ(by_id, 1);

    ASSERT_TRUE(Press_in_main_window("ctrl+4"));
    ASSERT_TRUE(Run_until(
        [&] {
            for (const std::string& asked : upstream_.asked("pictures"))
                if (asked == "/ridge/standard/KIWA_0.gif") return true;
            return false;
        },
        30000, 200))
        << "the radar picture of Copper Mesa's radar site";
    // The recorded picture's band of magenta in the view.
    EXPECT_TRUE(Run_until([] { return Pixels_like(Screen(), qRgb(0xFF, 0x00, 0xFF), 64, 420) > 20000; }, 20000,
                          500));
}

}  // namespace
