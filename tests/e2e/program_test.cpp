// The real program under the X display the test run provides (xvfb-run).
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

namespace {

class Program : public testing::Test {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
        QDir(data_.path()).mkpath("data");
    }
    void TearDown() override {
        if (program_.state() != QProcess::NotRunning) {
            program_.terminate();
            program_.waitForFinished(5000);
        }
    }

    void Save_home(const QByteArray& settings) {
        QFile f(QDir(data_.path()).filePath("data/setup.bin"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(settings);
    }

    void Launch() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("QT_QPA_PLATFORM");
        env.insert("NIMBREL_DATA_DIR", data_.path());
        env.insert("ASAN_OPTIONS", "detect_leaks=0");
        program_.setProcessEnvironment(env);
        program_.start(QStringLiteral(NIMBREL_PROGRAM_DIR "/nimbrel"), {});
        ASSERT_TRUE(program_.waitForStarted(5000));
    }

    // Window names on the display.
    static QString Window_tree() {
        QProcess x;
        x.start("xwininfo", {"-root", "-tree"});
        x.waitForFinished(5000);
        return QString::fromLocal8Bit(x.readAllStandardOutput());
    }

    // Waits for a window whose title is `title`, or starts with it (dialogs get
    // the program's name appended).
    bool Wait_for_window(const QString& title, int ms, bool exact = true) {
        QElapsedTimer t;
        t.start();
        const QString quoted = '"' + title + (exact ? "\"" : "");
        while (t.elapsed() < ms) {
            if (Window_tree().contains(quoted)) return true;
            QThread::msleep(50);
        }
        return false;
    }

    QTemporaryDir data_;
    QProcess program_;
};

}  // namespace

TEST_F(Program, StartsWithTheMainWindowTitledNimbrel) {
    Save_home(R"({"panels": {"1": {"city": "Ahwatukee", "state": "AZ", "zip": "85048"}}})");
    Launch();
    EXPECT_TRUE(Wait_for_window("Nimbrel", 20000)) << Window_tree().toStdString();
    EXPECT_EQ(program_.state(), QProcess::Running);
}

TEST_F(Program, FirstRunSeedsSettingsAndAsksForTheLocation) {
    Launch();
    EXPECT_TRUE(Wait_for_window("Station Location", 20000, false)) << Window_tree().toStdString();
    EXPECT_TRUE(QFile::exists(QDir(data_.path()).filePath("data/setup.bin")));
    EXPECT_TRUE(QDir(data_.path()).exists("csv"));
}

TEST_F(Program, WithoutADisplayItSaysSoAndFails) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    env.insert("NIMBREL_DATA_DIR", data_.path());
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(NIMBREL_PROGRAM_DIR "/nimbrel"), {});
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_NE(p.exitCode(), 0);
    EXPECT_TRUE(p.readAllStandardError().contains("no graphical display"));
}
