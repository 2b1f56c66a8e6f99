// The real program under the X display the test run provides (xvfb-run).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <string>

#include <X11/Xlib.h>
#include <dlfcn.h>

#include "support/event_wait.h"

namespace {

// Closes a top-level window as a window manager's close box does, with the
// WM_DELETE_WINDOW message (the test display has no window manager and no
// input tool). Xlib is opened at run time: it is there wherever the program
// runs under X, and the test needs nothing more to link.
bool Close_window(unsigned long window) {
    void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    if (!xlib) return false;
    auto open = reinterpret_cast<decltype(&XOpenDisplay)>(dlsym(xlib, "XOpenDisplay"));
    auto atom = reinterpret_cast<decltype(&XInternAtom)>(dlsym(xlib, "XInternAtom"));
    auto send = reinterpret_cast<decltype(&XSendEvent)>(dlsym(xlib, "XSendEvent"));
    auto sync = reinterpret_cast<decltype(&XSync)>(dlsym(xlib, "XSync"));
    auto close = reinterpret_cast<decltype(&XCloseDisplay)>(dlsym(xlib, "XCloseDisplay"));
    Display* display = open && atom && send && sync && close ? open(nullptr) : nullptr;
    bool sent = false;
    if (display) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = atom(display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(atom(display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        sent = send(display, window, False, NoEventMask, &event) != 0;
        sync(display, False);
        close(display);
    }
    dlclose(xlib);
    return sent;
}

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

    // Starts the program with `data_dir` (default: this test's folder) as its
    // data folder.
    void Launch(const QString& data_dir = QString()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("QT_QPA_PLATFORM");
        env.insert("NIMBREL_DATA_DIR", data_dir.isEmpty() ? data_.path() : data_dir);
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

    // The X id of the program's window titled `title` (or whose title starts
    // with it: dialogs may get the program's name appended), 0 when there is
    // none. Only windows with a class count: Qt's 1x1 leader window also
    // bears the program's name.
    static unsigned long Window_id(const QString& title, bool exact = true) {
        const QRegularExpression line("(0x[0-9a-f]+) \"" + QRegularExpression::escape(title) +
                                      (exact ? "" : "[^\"]*") + "\": \\(\"[^\"]");
        const QRegularExpressionMatch m = line.match(Window_tree());
        return m.hasMatch() ? m.captured(1).toULong(nullptr, 16) : 0;
    }

    // Waits up to `ms` for that window; its id, or 0.
    static unsigned long Wait_for_window(const QString& title, int ms, bool exact = true) {
        unsigned long id = 0;
        Run_until([&] { return (id = Window_id(title, exact)) != 0; }, ms, 50);
        return id;
    }

    // Whether the program still runs, and what it said, for a failure's message.
    std::string Program_state() {
        std::string state = program_.state() == QProcess::NotRunning
                                ? "program ended with " + std::to_string(program_.exitCode())
                                : std::string("program still running");
        return state + "; it said:\n" + program_.readAllStandardError().toStdString();
    }

    QTemporaryDir data_;
    QProcess program_;
};

}  // namespace

TEST_F(Program, StartsWithTheMainWindowTitledNimbrel) {
    Save_home(R"({"panels": {"1": {"city": "Ahwatukee", "state": "AZ", "zip": "85048"}}})");
    Launch();
    EXPECT_NE(Wait_for_window("Nimbrel", 20000), 0u) << Window_tree().toStdString();
    EXPECT_EQ(program_.state(), QProcess::Running);
}

TEST_F(Program, FirstRunSeedsSettingsAndAsksForTheLocation) {
    Launch();
    EXPECT_NE(Wait_for_window("Station Location", 20000, false), 0u) << Window_tree().toStdString();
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

TEST_F(Program, UnwritableDataFolderIsNamedAndEndsTheProgramWithAnError) {
    // A data folder below a regular file can never be made, whoever runs it.
    QFile blocker(QDir(data_.path()).filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString folder = QDir(data_.path()).filePath("file/nimbrel");
    Launch(folder);

    const unsigned long popup = Wait_for_window("Data Folder Error", 30000, false);
    ASSERT_NE(popup, 0u) << Window_tree().toStdString() << Program_state();
    EXPECT_EQ(Window_id("Nimbrel"), 0u) << "no main window\n" << Window_tree().toStdString();
    ASSERT_TRUE(Close_window(popup));
    ASSERT_TRUE(program_.waitForFinished(10000)) << "the program ends when the pop-up closes";
    EXPECT_EQ(program_.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(program_.exitCode(), 0);
    EXPECT_TRUE(program_.readAllStandardError().contains(folder.toLocal8Bit()));
    EXPECT_FALSE(QFileInfo::exists(folder));
}

namespace {

// Whether X window `id` is mapped and viewable.
bool Window_viewable(unsigned long id) {
    QProcess x;
    x.start("xwininfo", {"-id", QString::number(id)});
    x.waitForFinished(5000);
    return x.readAllStandardOutput().contains("Map State: IsViewable");
}

// Runs another start of the program with `data_dir` to its end; its exit code,
// or -1 when it did not end in `ms`.
int Run_second_start(const QString& data_dir, QByteArray* said, int ms = 20000) {
    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("QT_QPA_PLATFORM");
    env.insert("NIMBREL_DATA_DIR", data_dir);
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    second.setProcessEnvironment(env);
    second.start(QStringLiteral(NIMBREL_PROGRAM_DIR "/nimbrel"), {});
    const bool ended = second.waitForFinished(ms);
    if (said) *said = second.readAllStandardError();
    if (!ended) {
        second.kill();
        second.waitForFinished(5000);
        return -1;
    }
    return second.exitStatus() == QProcess::NormalExit ? second.exitCode() : -1;
}

const char* const Hidden_home =
    R"({"panels": {"1": {"city": "Ahwatukee", "state": "AZ", "zip": "85048"},
                   "13": {"start_hidden": 1}}})";

}  // namespace

// A copy that started hidden in the notification area: a second start with
// the same data folder shows its window and ends with 0, leaving one copy.
TEST_F(Program, ASecondStartShowsTheRunningCopyAndEnds) {
    Save_home(Hidden_home);
    Launch();
    // The tray picture is written at the first tick, once start-up is over.
    const QString tray_picture = QDir(data_.path()).filePath("icons/temp.ico");
    ASSERT_TRUE(Run_until([&] { return QFileInfo::exists(tray_picture); }, 30000, 50))
        << Program_state();
    ASSERT_EQ(Window_id("Nimbrel"), 0u) << "the copy started hidden\n" << Window_tree().toStdString();

    QByteArray said;
    EXPECT_EQ(Run_second_start(data_.path(), &said), 0) << said.toStdString();
    const unsigned long window = Wait_for_window("Nimbrel", 20000);
    ASSERT_NE(window, 0u) << Window_tree().toStdString() << Program_state();
    EXPECT_TRUE(Run_until([&] { return Window_viewable(window); }, 5000, 50));
    EXPECT_EQ(program_.state(), QProcess::Running);

    // Asking again, with the window already shown, is as good.
    EXPECT_EQ(Run_second_start(data_.path(), &said), 0) << said.toStdString();
}

// The lock of a copy that was killed is taken over by the next start, and a
// start with another data folder is a copy of its own.
TEST_F(Program, AKilledCopysLockIsTakenOverAndAnotherFolderRunsApart) {
    Save_home(Hidden_home);
    Launch();
    const QString lock = QDir(data_.path()).filePath("nimbrel.lock");
    ASSERT_TRUE(Run_until([&] { return QFileInfo::exists(lock); }, 20000, 50)) << Program_state();
    program_.kill();
    ASSERT_TRUE(program_.waitForFinished(5000));
    ASSERT_TRUE(QFileInfo::exists(lock)) << "a killed copy leaves its lock";

    QFile::remove(QDir(data_.path()).filePath("icons/temp.ico"));
    Launch();
    EXPECT_TRUE(Run_until([&] { return QFileInfo::exists(QDir(data_.path()).filePath("icons/temp.ico")); },
                          30000, 50))
        << "the next start runs: " << Program_state();

    QTemporaryDir other;
    QByteArray said;
    EXPECT_EQ(Run_second_start(other.path(), &said, 4000), -1)
        << "another folder's copy runs on: " << said.toStdString();
    EXPECT_EQ(program_.state(), QProcess::Running);
}

// The running program maps only the libraries it uses: no Qt Quick or QML
// (which the form editor's plugins would bring), no audio library before a
// sound plays, no plotting library before the recorded readings are shown,
// and of the image decoders and network-state backends only
// the ones it reads with.
TEST_F(Program, MapsOnlyTheLibrariesItUses) {
    Save_home(R"({"panels": {"1": {"city": "Ahwatukee", "state": "AZ", "zip": "85048"}}})");
    Launch();
    ASSERT_NE(Wait_for_window("Nimbrel", 20000), 0u) << Program_state();
    // The first tick has drawn the tray picture and read the status icons.
    const QString tray_picture = QDir(data_.path()).filePath("icons/temp.ico");
    ASSERT_TRUE(Run_until([&] { return QFileInfo::exists(tray_picture); }, 20000, 50));
    QFile maps(QStringLiteral("/proc/%1/maps").arg(program_.processId()));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    QStringList files;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const int slash = line.indexOf('/');
        if (slash >= 0) files << QString::fromLocal8Bit(line.mid(slash));
    }
    files.removeDuplicates();
    for (const char* unwanted : {"libQt6Quick", "libQt6Qml", "/designer/", "libQt6Multimedia",
                                 "libpulse", "libqtiff", "libqwebp", "libqmng", "libqglib",
                                 "libgio-2.0", "libQt6Charts", "libnimbrel_history_view"})
        EXPECT_TRUE(files.filter(QString::fromLatin1(unwanted)).isEmpty())
            << unwanted << " is mapped:\n" << files.filter(QString::fromLatin1(unwanted)).join('\n').toStdString();
    EXPECT_FALSE(files.filter(QStringLiteral("libqgif")).isEmpty()) << "the decoders the program reads with are there";
}
