// Alarm files as the program's own outputs meet them: a program whose path
// holds blanks and quotes starts as that one file, never through a shell;
// paths that name nothing runnable start nothing and break nothing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "alerts/ui/alert_outputs.h"
#include "support/event_wait.h"

namespace {

bool Write_file(const QString& path, const QByteArray& bytes, bool executable) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(bytes);
    f.close();
    if (executable) f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    return true;
}

}  // namespace

TEST(Alarm_programs, PathWithBlanksAndQuotesStartsThatFileAlone) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("my alarms"));
    const QString marker = dir.filePath("started");
    const QString program = dir.filePath("my alarms/it's \"loud\"; touch x.sh");
    ASSERT_TRUE(Write_file(program, "#!/bin/sh\necho ran > '" + marker.toUtf8() + "'\n", true));

    Play_or_start(program.toStdString());
    EXPECT_TRUE(Run_until([&] { return QFileInfo::exists(marker); }, 10000));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("my alarms/x.sh"))) << "no shell read the name";
    EXPECT_FALSE(QFileInfo::exists("x.sh"));
}

TEST(Alarm_programs, NothingRunnableStartsNothingAndBreaksNothing) {
    QTemporaryDir dir;
    ASSERT_TRUE(Write_file(dir.filePath("plain.txt"), "not a program\n", false));
    ASSERT_TRUE(QDir(dir.path()).mkpath("folder"));
    for (const QString& path : {dir.filePath("missing"), dir.filePath("folder"),
                                dir.filePath("plain.txt"), dir.filePath("missing.WAV")}) {
        Play_or_start(path.toStdString());  // must return quietly
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 2)
        << "nothing was created";
}
