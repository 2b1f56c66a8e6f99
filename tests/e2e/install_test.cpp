// The program as a desktop installs it: the command line, and the files
// "cmake --install" lays out, started from another folder against the sample
// service.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <string>

#include "support/event_wait.h"

namespace {

const QString Program = QStringLiteral(NIMBREL_PROGRAM_DIR "/nimbrel");

struct Run_result {
    int status = -1;
    QByteArray out, err;
};

// Runs `program` to its end with no display, as a script would.
Run_result Run_program(const QString& program, const QStringList& arguments,
               const QString& folder = QString()) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    p.setProcessEnvironment(env);
    if (!folder.isEmpty()) p.setWorkingDirectory(folder);
    p.start(program, arguments);
    Run_result r;
    if (!p.waitForFinished(60000)) return r;
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

TEST(Command_line, HelpAndVersionWithoutADisplay) {
    const Run_result help = Run_program(Program, {"--help"});
    EXPECT_EQ(help.status, 0) << help.err.toStdString();
    EXPECT_TRUE(help.out.contains("--print-feed FILE")) << help.out.toStdString();
    const Run_result version = Run_program(Program, {"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "Nimbrel 1.00\n");
    const Run_result bad = Run_program(Program, {"--frobnicate"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.err.count('\n'), 1) << bad.err.toStdString();
    EXPECT_TRUE(bad.out.isEmpty());
}

// Every sample feed prints as JSON that Python's reader accepts.
TEST(Command_line, PrintFeedGivesJsonForEverySampleFeed) {
    if (QStandardPaths::findExecutable("python3").isEmpty()) GTEST_SKIP() << "no python3";
    QDirIterator feeds(QStringLiteral(NIMBREL_FIXTURES "/../service/samples/feeds"), {"*.txt"});
    int count = 0;
    QTemporaryDir dir;
    while (feeds.hasNext()) {
        const QString feed = feeds.next();
        ++count;
        const Run_result printed = Run_program(Program, {"--print-feed", feed});
        ASSERT_EQ(printed.status, 0) << feed.toStdString() << printed.err.toStdString();
        EXPECT_TRUE(printed.out.contains("\"stations\"")) << feed.toStdString();
        const QString json = dir.filePath(QStringLiteral("feed.json"));
        QFile out(json);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(printed.out);
        out.close();
        QProcess check;
        check.start("python3", {"-m", "json.tool", json});
        ASSERT_TRUE(check.waitForFinished(30000));
        EXPECT_EQ(check.exitCode(), 0) << feed.toStdString() << check.readAllStandardError().toStdString();
    }
    EXPECT_GT(count, 1);
}

TEST(Command_line, PrintFeedOfAMissingFileFailsWithOneLine) {
    QTemporaryDir dir;
    for (const QString& path : {dir.filePath("no-such-feed.txt"), dir.path()}) {
        const Run_result r = Run_program(Program, {"--print-feed", path});
        EXPECT_EQ(r.status, 2) << path.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(path.toLocal8Bit())) << r.err.toStdString();
    }
}

class Installed : public testing::Test {
protected:
    void TearDown() override {
        for (QProcess* p : {&program_, &service_}) {
            if (p->state() == QProcess::NotRunning) continue;
            p->terminate();
            if (!p->waitForFinished(5000)) p->kill();
            p->waitForFinished(2000);
        }
    }

    // cmake --install of the build into this test's empty prefix.
    void Install() {
        QProcess cmake;
        cmake.start(QStringLiteral("cmake"),
                    {"--install", QStringLiteral(NIMBREL_BINARY_DIR), "--prefix", prefix_.path()});
        ASSERT_TRUE(cmake.waitForFinished(120000));
        ASSERT_EQ(cmake.exitCode(), 0) << cmake.readAllStandardError().toStdString();
    }

    QString Installed_file(const QString& relative) const { return prefix_.filePath(relative); }

    // The sample service on a free loopback port; its address.
    QString Start_service() {
        const QString port_file = data_.filePath(QStringLiteral("port"));
        service_.start(QStringLiteral(NIMBREL_BINARY_DIR "/nimbrel_service"),
                       {"--port", "0", "--port-file", port_file});
        if (!service_.waitForStarted(5000)) return {};
        QString port;
        Run_until(
            [&] {
                QFile f(port_file);
                if (f.open(QIODevice::ReadOnly)) port = QString::fromLatin1(f.readAll()).trimmed();
                return !port.isEmpty();
            },
            10000, 50);
        return port.isEmpty() ? QString() : QStringLiteral("http://127.0.0.1:") + port;
    }

    // Whether a window is titled with the live readings ("68\xB0 30% West@9").
    static bool Window_shows_readings() {
        QProcess x;
        x.start("xwininfo", {"-root", "-tree"});
        x.waitForFinished(5000);
        const QString tree = QString::fromLocal8Bit(x.readAllStandardOutput());
        return tree.contains(QRegularExpression("\"[^\"]*[0-9]+% [^\"]*@[^\"]*\": \\(\"[^\"]"));
    }

    QTemporaryDir prefix_, data_;
    QProcess service_, program_;
};

TEST_F(Installed, LaysOutADesktopProgram) {
    Install();
    for (const char* file :
         {"bin/nimbrel", "libexec/nimbrel/nimbrel_gateway", "share/nimbrel/menu.uir",
          "share/nimbrel/nimbrel.conf",
          "share/nimbrel/data/setup.bin", "share/nimbrel/data/sponsor.dat",
          "share/nimbrel/icons/nimbrel.png", "share/nimbrel/sounds/chirp.wav",
          "share/applications/org.nimbrel.Nimbrel.desktop",
          "share/metainfo/org.nimbrel.Nimbrel.metainfo.xml"})
        EXPECT_TRUE(QFile::exists(Installed_file(file))) << file;
    for (int size : {16, 24, 32, 48, 64, 128})
        EXPECT_TRUE(QFile::exists(Installed_file(
            QStringLiteral("share/icons/hicolor/%1x%1/apps/nimbrel.png").arg(size))))
            << size;

    const struct {
        const char* tool;
        QStringList arguments;
    } checks[] = {
        {"desktop-file-validate", {Installed_file("share/applications/org.nimbrel.Nimbrel.desktop")}},
        {"appstreamcli",
         {"validate", "--no-net", Installed_file("share/metainfo/org.nimbrel.Nimbrel.metainfo.xml")}},
    };
    for (const auto& c : checks) {
        if (QStandardPaths::findExecutable(c.tool).isEmpty()) {
            ADD_FAILURE() << c.tool << " is not installed (scripts/setup.sh installs it)";
            continue;
        }
        QProcess tool;
        tool.start(c.tool, c.arguments);
        ASSERT_TRUE(tool.waitForFinished(60000));
        EXPECT_EQ(tool.exitCode(), 0) << c.tool << ": " << tool.readAllStandardOutput().toStdString()
                                      << tool.readAllStandardError().toStdString();
    }
}

TEST_F(Installed, StartsFromAnotherFolderAgainstTheSampleService) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    Install();
    const QString service = Start_service();
    ASSERT_FALSE(service.isEmpty()) << service_.readAllStandardError().toStdString();
    ASSERT_TRUE(QDir(data_.path()).mkpath("data"));
    QFile settings(data_.filePath("data/setup.bin"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write(R"({"panels": {"1": {"city": "Copper Mesa", "state": "AZ", "zip": "85377"}}})");
    settings.close();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("QT_QPA_PLATFORM");
    env.remove("NIMBREL_PROGRAM_DIR");
    env.insert("NIMBREL_DATA_DIR", data_.path());
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    for (const char* server : {"FEED", "MAP", "ICON", "RADAR", "BRAND_STORE", "BRAND_WEB", "STREET_MAP"})
        env.insert(QStringLiteral("NIMBREL_%1_SERVER").arg(server), service);
    program_.setProcessEnvironment(env);
    program_.setWorkingDirectory(QStringLiteral("/"));
    program_.start(Installed_file("bin/nimbrel"), {});
    ASSERT_TRUE(program_.waitForStarted(5000));
    // The title shows the readings once the feed is read: panels, settings and
    // the service all found from "/".
    const bool titled = Run_until([] { return Window_shows_readings(); }, 30000, 100);
    EXPECT_TRUE(titled) << program_.readAllStandardError().toStdString();
    EXPECT_EQ(program_.state(), QProcess::Running);
}

}  // namespace
