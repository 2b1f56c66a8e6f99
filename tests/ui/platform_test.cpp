#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTemporaryDir>

#include "platform/desktop.h"
#include "platform/plugin_folder.h"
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
    // The player module sits in the program's folder of the build.
    qputenv("NIMBREL_PROGRAM_DIR", NIMBREL_PROGRAM_DIR);
    EXPECT_TRUE(CVI_PlaySound("/nonexistent.wav"));
    const bool started =
        Run_until([] { return CVI_PlaySound(NIMBREL_PROGRAM_DIR "/sounds/chirp.wav"); }, 5000, 10);
    EXPECT_TRUE(started) << "the missing file still counts as playing";
    QCoreApplication::processEvents();
    EXPECT_TRUE(popups.shown.empty());
    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    EXPECT_TRUE(maps.readAll().contains("libnimbrel_sound.so")) << "the player was loaded to play";
}

// The plugin folder mirrors Qt's with only the chosen image decoders and
// network-state backend, the SQLite driver and no form-editor plugins; made
// again, it replaces its links without touching what they point to.
TEST(Platform, OwnPluginFolderKeepsOnlyWhatTheProgramReadsWith) {
    const QStringList before = QCoreApplication::libraryPaths();
    const QDir qt_plugins(QLibraryInfo::path(QLibraryInfo::PluginsPath));
    const QStringList qt_images = QDir(qt_plugins.filePath("imageformats")).entryList(QDir::Files);
    QTemporaryDir data;
    ASSERT_TRUE(Use_own_plugin_folder(data.path()));
    ASSERT_TRUE(Use_own_plugin_folder(data.path())) << "made again over the last one";
    const QDir mine(QDir(data.path()).filePath("plugins"));
    EXPECT_EQ(QCoreApplication::libraryPaths(), QStringList{mine.path()});
    QCoreApplication::setLibraryPaths(before);

    EXPECT_EQ(QDir(qt_plugins.filePath("imageformats")).entryList(QDir::Files), qt_images)
        << "Qt's own folder is untouched";
    QStringList expected_images;
    for (const char* file : {"libqgif.so", "libqico.so", "libqjpeg.so"})
        if (qt_images.contains(file)) expected_images << file;
    EXPECT_EQ(QDir(mine.filePath("imageformats")).entryList(QDir::Files), expected_images);
    EXPECT_FALSE(mine.exists("designer"));
    EXPECT_TRUE(QFileInfo(mine.filePath("platforms")).isSymLink());
    for (const QString& file : QDir(mine.filePath("networkinformation")).entryList(QDir::Files))
        EXPECT_EQ(file, "libqnetworkmanager.so");
    for (const QString& file : QDir(mine.filePath("sqldrivers")).entryList(QDir::Files))
        EXPECT_EQ(file, "libqsqlite.so");
}
