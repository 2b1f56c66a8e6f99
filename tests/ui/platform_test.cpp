#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/desktop.h"
#include "support/event_wait.h"
#include "support/recording_popups.h"

TEST(Platform, OnlyWebAddressesReachTheBrowser) {
    std::vector<std::string> opened;
    Set_web_opener([&](const std::string& a) { opened.push_back(a); });
    EXPECT_TRUE(Open_web_address("https://example.org/station?id=KPHX"));
    EXPECT_FALSE(Open_web_address("file:///etc/passwd"));
    EXPECT_FALSE(Open_web_address("/usr/bin/xterm"));
    Set_web_opener(nullptr);
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/station?id=KPHX"});
}

TEST(Platform, ProgramsStartWithoutAShell) {
    QTemporaryDir dir;
    // Shell syntax in an argument stays a plain file name.
    const std::string name = QDir(dir.path()).filePath("a; touch injected").toStdString();
    ASSERT_TRUE(LaunchExecutable("touch", {name}));
    Run_until([&] { return QFile::exists(QString::fromStdString(name)); }, 5000);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(name)));
    EXPECT_FALSE(QFile::exists(QDir::current().filePath("injected")));
    EXPECT_FALSE(LaunchExecutable(""));
    EXPECT_FALSE(LaunchExecutable("/nonexistent/program"));
}

TEST(Platform, SoundsNeverFailLoudly) {
    // No audio device here, and a file that is not there: neither is an error
    // the user hears of, and neither keeps a later sound from starting.
    Recording_popups popups;
    EXPECT_TRUE(CVI_PlaySound("/nonexistent.wav"));
    const bool started =
        Run_until([] { return CVI_PlaySound(NIMBREL_PROGRAM_DIR "/sounds/chirp.wav"); }, 5000, 10);
    EXPECT_TRUE(started) << "the missing file still counts as playing";
    QCoreApplication::processEvents();
    EXPECT_TRUE(popups.shown.empty());
}
