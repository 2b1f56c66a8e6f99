// The CSV export panel and the row written at the end of a live refresh.
#include <gtest/gtest.h>

#include <QDir>
#include <algorithm>
#include <QFile>
#include <QFileInfo>
#include <QWidget>
#include <string>
#include <vector>

#include "base/data_dirs.h"
#include "display/ui/live_panel.h"
#include "feed/records.h"
#include "platform/controls.h"
#include "platform/panels.h"
#include "shell_fixture.h"
#include "store/ui/csv_controls.h"
#include "store/ui/store.h"

namespace {

// Checks the CSV export inside a started shell, from the panel's controls to the row on disk. Each
// test begins with two stations in Conditions and the second one live, changes the export through
// its panel or through Csv_export, and then looks at the file, the popups or the opened paths.
// Csv_export holds the pathname, interval and panel handle that the panel and the refresh share.
// The panel is closed before the refresh or restart that has to use its values.
class Csv_export_test : public Shell_test {
protected:
    void SetUp() override {
        Shell_test::SetUp();
        ASSERT_EQ(Start(), 0);
        Conditions.No_rows = 2;
        for (int i : {1, 2}) {
            Conditions.MesoData[i].id = i == 1 ? "KAZ1" : "KAZ2";
            // Rows count from 1: row 1 gets 71 degrees and row 2, the live one, 72, so the number
            // in the written row tells which station it came from.
            Conditions.MesoData[i].temp_f = Conditions.MesoData[i].temp = 70.0f + static_cast<float>(i);
            Conditions.MesoData[i].humidity_pct = Conditions.MesoData[i].humidity = 40.0f;
        }
        Conditions.MesoData[2].obs_time = 1718139600;
        Conditions.Live_station_no = 2;
        Conditions.Station_id = "KAZ2";
        popups_->shown.clear();  // the first run's "Station Location"
    }

    QString Csv_file() const { return QString::fromStdString(Csv_export.Create_csv_pathname.str()); }
    std::string Read(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
    }
};

TEST_F(Csv_export_test, EmptyFolderFallsBackToTheCsvFolderAndSettingsSurviveARestart) {
    Csv_menu();
    EXPECT_EQ(GetCtrlString(Csv_export.PanelCsv, csv_panel::Directory), Dirs.Directory_csv.str());
    EXPECT_EQ(Csv_export.Create_csv_pathname, Dirs.Directory_csv.str() + "/data.csv");
    SetCtrlVal(Csv_export.PanelCsv, csv_panel::Interval, 15);
    const QString other = QDir(data_->path()).filePath("export");
    QDir().mkpath(other);
    popups_->file_answers.push_back(other.toStdString());
    Browse_createcsv();
    // With NIMBREL_SHOT_DIR set, a picture of the panel for looking at it by eye.
    const QString shots = qEnvironmentVariable("NIMBREL_SHOT_DIR");
    if (!shots.isEmpty()) Panel_widget(Csv_export.PanelCsv)->grab().save(QDir(shots).filePath("csv_panel.png"));
    ASSERT_EQ(popups_->titles(), std::vector<std::string>{"Save text file to (file path directory)"});
    Close_csv_callback();
    EXPECT_LT(Csv_export.PanelCsv, 1);

    Stop();
    // Wiping the values in memory means that the 15 and the chosen folder seen after the second
    // Start can only come from the saved settings.
    Csv_export.Csv_file_timer = 0;
    Csv_export.Create_csv_pathname.clear();
    popups_->shown.clear();
    ASSERT_EQ(Start(), 0);
    EXPECT_EQ(Csv_export.Csv_file_timer, 15);
    EXPECT_EQ(Csv_export.Create_csv_pathname, other.toStdString() + "/data.csv");
    EXPECT_LT(Csv_export.PanelCsv, 1) << "start-up takes the settings and discards the panel";
}

TEST_F(Csv_export_test, RowIsWrittenAtTheEndOfARefreshInADueMinute) {
    Csv_menu_callback();
    SetCtrlVal(Csv_export.PanelCsv, csv_panel::Interval, 15);
    Close_csv_callback();
    // With an interval of 15, minute 14 is not due, while minute 30 is, being 2 times 15.
    Clock.Minute = 14;
    Update_live_display();
    EXPECT_FALSE(QFileInfo::exists(Csv_file()));
    Clock.Minute = 30;
    Update_live_display();
    const std::string row = Read(Csv_file());
    // Forty commas separate 41 fields, the number the help file is searched for in the last test.
    EXPECT_EQ(std::count(row.begin(), row.end(), ','), 40);
    EXPECT_NE(row.find(",72,"), std::string::npos) << "the live station's temperature: " << row;
    EXPECT_EQ(row.back(), '9') << "no line end";

    Conditions.No_rows = 0;  // no station parsed: the file stays as it was
    // The minute is still 30, so the export is due and only the lack of stations holds it back;
    // the earlier file goes first so that a new one would show.
    QFile::remove(Csv_file());
    Update_live_display();
    EXPECT_FALSE(QFileInfo::exists(Csv_file()));
}

TEST_F(Csv_export_test, FolderThatCannotTakeTheFileWritesNothing) {
    const QString plain = QDir(data_->path()).filePath("plain");
    QFile f(plain);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    Csv_export.Csv_file_timer = 1;
    for (const QString& folder : {QDir(data_->path()).filePath("missing"), plain}) {
        Csv_menu_callback();
        SetCtrlVal(Csv_export.PanelCsv, csv_panel::Directory, folder.toStdString());
        Close_csv_callback();
        Update_live_display();
        EXPECT_FALSE(QFileInfo(Csv_file()).isFile()) << folder.toStdString();
    }
    EXPECT_TRUE(popups_->shown.empty());
}

TEST_F(Csv_export_test, OpenAndHelpUseTheDesktopsProgram) {
    std::vector<std::string> opened;
    Set_file_opener([&](const std::string& path) { opened.push_back(path); });
    Csv_menu_callback();
    Open_file();
    Csv_help();
    // The opener refers to the local vector, so it is taken out before the assertions, which may
    // leave the test early.
    Set_file_opener(nullptr);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], Dirs.Directory_csv.str() + "/data.csv");
    EXPECT_EQ(opened[1], Dirs.Directory_csv.str() + "/readme.txt");
    EXPECT_NE(Read(QString::fromStdString(opened[1])).find("41"), std::string::npos);
}

}  // namespace
