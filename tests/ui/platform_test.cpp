#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include "app/ui/platform.h"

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
    QElapsedTimer t;
    t.start();
    while (!QFile::exists(QString::fromStdString(name)) && t.elapsed() < 5000) QThread::msleep(10);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(name)));
    EXPECT_FALSE(QFile::exists(QDir::current().filePath("injected")));
    EXPECT_FALSE(LaunchExecutable(""));
    EXPECT_FALSE(LaunchExecutable("/nonexistent/program"));
}

TEST(Platform, SoundsNeverFailLoudly) {
    // No audio device here: playing is silent, and a missing file is no error.
    CVI_PlaySound(NIMBREL_PROGRAM_DIR "/sounds/chirp.wav");
    CVI_PlaySound("/nonexistent.wav");
    QCoreApplication::processEvents();
    SUCCEED();
}
