// Nimbrel as installed: the weather source "live" and no server named by the
// environment, so the program starts its own gateway, whose sources are the
// recorded answers on loopback. What a user sees: the live reading in the
// window title, the stations nearest first, five forecast days; the gateway
// ends with the program, and one that dies is started again while the
// readings stay on screen.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <csignal>

#include <httplib.h>

#include "live/testing/fake_upstream.h"
#include "support/event_wait.h"

namespace {

// "104° 7% WSW@7": KCMZ, the nearest airport of the recorded Copper Mesa.
const QRegularExpression Recorded_title("\"104\\S* 7% WSW@7\": \\(\"[^\"]");

QString Window_tree() {
    QProcess x;
    x.start("xwininfo", {"-root", "-tree"});
    x.waitForFinished(5000);
    return QString::fromLocal8Bit(x.readAllStandardOutput());
}

bool Title_shows_recorded_reading() { return Recorded_title.match(Window_tree()).hasMatch(); }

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
        // "pid (comm) state ppid ..."
        const int close = text.lastIndexOf(')');
        const QStringList after = text.mid(close + 2).split(' ');
        if (text.contains("(nimbrel_gateway)") && after.size() > 1 && after[1].toLongLong() == parent)
            children << pid;
    }
    return children;
}

class Live_program : public testing::Test {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
        ASSERT_TRUE(upstream_.start());
        QDir(data_.path()).mkpath("data");
        QFile settings(data_.filePath("data/setup.bin"));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write(R"({"panels": {"1": {"city": "Copper Mesa", "state": "AZ", "zip": "85377"}}})");
    }
    void TearDown() override {
        if (program_.state() != QProcess::NotRunning) {
            program_.terminate();
            if (!program_.waitForFinished(5000)) program_.kill();
        }
        upstream_.stop();
    }

    void Launch() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString& name : env.keys())
            if (name.startsWith("NIMBREL_") && name.endsWith("_SERVER")) env.remove(name);
        env.remove("NIMBREL_WEATHER_SOURCE");
        env.remove("QT_QPA_PLATFORM");
        env.insert("NIMBREL_DATA_DIR", data_.path());
        env.insert("NIMBREL_LIVE_UPSTREAM", QString::fromStdString(upstream_.base_url()));
        env.insert("ASAN_OPTIONS", "detect_leaks=0");
        program_.setProcessEnvironment(env);
        program_.start(QStringLiteral(NIMBREL_PROGRAM_DIR "/nimbrel"), {});
        ASSERT_TRUE(program_.waitForStarted(5000));
    }

    std::string Said() { return program_.readAllStandardError().toStdString(); }

    QByteArray Data_file(const QString& name) const {
        QFile f(data_.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    nimbrel_live_testing::FakeUpstream upstream_;
    QTemporaryDir data_;
    QProcess program_;
};

TEST_F(Live_program, ShowsTheRecordedWeatherAndKeepsItWhenTheGatewayDies) {
    Launch();
    ASSERT_TRUE(Run_until(Title_shows_recorded_reading, 60000, 100)) << Window_tree().toStdString() << Said();

    // The feed the program read: the recorded airports nearest first, five days.
    const QByteArray feed = Data_file("data/metar.txt");
    const qsizetype kcmz = feed.indexOf("Station:KCMZ"), kpnj = feed.indexOf("Station:KPNJ"),
                    ksqw = feed.indexOf("Station:KSQW");
    EXPECT_TRUE(kcmz >= 0 && kcmz < kpnj && kpnj < ksqw) << feed.toStdString();
    EXPECT_EQ(feed.count("DayFull:"), 5) << feed.toStdString();
    EXPECT_GE(upstream_.requests("reports"), 1);

    const QList<qint64> first = Gateway_children(program_.processId());
    ASSERT_EQ(first.size(), 1);
    ::kill(static_cast<pid_t>(first.front()), SIGKILL);
    QList<qint64> again;
    ASSERT_TRUE(Run_until(
        [&] {
            again = Gateway_children(program_.processId());
            return !again.isEmpty() && again.front() != first.front();
        },
        20000, 100))
        << Said();
    EXPECT_TRUE(Title_shows_recorded_reading()) << "the readings stay meanwhile\n" << Window_tree().toStdString();

    // The new gateway answers at the same address.
    const int port = Data_file("live_gateway.port").trimmed().toInt();
    ASSERT_GT(port, 0);
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(15, 0);
    std::string body;
    Run_until(
        [&] {
            auto answer = client.Get("/auto/tessaly/85377?METAR=1");
            if (answer) body = answer->body;
            return static_cast<bool>(answer);
        },
        10000, 100);
    EXPECT_NE(body.find("Station:KCMZ"), std::string::npos) << body;

    program_.terminate();
    ASSERT_TRUE(program_.waitForFinished(10000));
    EXPECT_TRUE(Run_until([&] { return QFile::exists("/proc/" + QString::number(again.front())) == false; },
                          10000, 50))
        << "the gateway ends with the program";
}

}  // namespace
