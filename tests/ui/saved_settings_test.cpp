// Every panel's settings saved by the quit path and restored by the next
// start, the quit flag that ends all saving, and restoring the defaults.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "alerts/ui/alert_controls.h"
#include "alerts/ui/alerts.h"
#include "app/ui/main_window.h"
#include "app/ui/shell_state.h"
#include "base/data_dirs.h"
#include "brand/maps.h"
#include "brand/ui/brand_controls.h"
#include "display/ui/live_controls.h"
#include "feed/records.h"
#include "platform/controls.h"
#include "platform/panel_handles.h"
#include "platform/panels.h"
#include "shell_fixture.h"
#include "store/settings_index.h"
#include "store/ui/store.h"
#include "tray/ui/balloon.h"

namespace lp = live_panel;
namespace ap = alarm_panel;

namespace {

class Saved_settings_test : public Shell_test {
protected:
    // Reads the file from disk on each call. A file that is missing or holds no valid JSON gives
    // an empty object, so a check for a panel's key then simply fails.
    QJsonObject Saved_panels() {
        QFile f(QString::fromStdString(Settings_file()));
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QJsonDocument::fromJson(f.readAll()).object().value("panels").toObject();
    }
};

// Sets one or more controls on several panels, quits, and looks at the file. Then it clears the
// state in memory and starts again, so the values found afterwards must come from the file.
TEST_F(Saved_settings_test, QuitSavesEveryPanelAndTheNextStartRestoresIt) {
    ASSERT_EQ(Start(), 0);
    // Goes in at index 1, behind the home entry at index 0. After the restart the list must
    // therefore have two items, with this one as Fav_title[1].
    InsertListItem(Panels.PanelLive, lp::Favorites, 1, "Harbour",
                   QString("http://127.0.0.1:9/auto/tessaly/98368?METAR=1&STATION=KPAQ"));
    InsertListItem(Panels.PanelLive, lp::Station_selector, -1, "KPAQ", 1);
    InsertListItem(Panels.PanelLive, lp::Station_selector, -1, "KHBY", 2);
    SetCtrlVal(Panels.PanelLive, lp::Station_selector, 2);
    SetCtrlVal(Panels.PanelAlarm, Slot_ctrl(ap::Max, 1).c_str(), 97.5);
    SetCtrlVal(Panels.PanelAlarm, ap::Interval, 7);
    SetCtrlVal(Panels.PanelAlert, alert_panel::Severe_map, 3);
    SetCtrlVal(Panels.PanelMaps, maps_panel::Animate, 1);
    SetCtrlVal(Panels.PanelRadar, radar_panel::Animate, 1);
    Quit_program_callback();
    const QJsonObject saved = Saved_panels();
    // The file keys each panel by its number written as text, so the numbers are part of the file
    // format.
    for (int index : {3, 18, 5, 6, 8, 9, 11, 17})
        EXPECT_TRUE(saved.contains(QString::number(index))) << index;
    EXPECT_EQ(saved.contains("16"),
              Panels.PanelBalloon >= 1) << "the balloon only while it is loaded";

    // After the quit flag nothing is written any more.
    const QByteArray before = QJsonDocument(saved).toJson();
    // A direct save must report failure by a negative result. The save of the active panels
    // returns nothing that is checked here, so the unchanged file is the proof for both.
    EXPECT_LT(Save_live_panel(), 0);
    Save_active_panels();
    EXPECT_EQ(QJsonDocument(Saved_panels()).toJson(), before);

    Stop();
    Reset_records();
    // Both choices were saved as 1. Setting them to 0 in between shows that the start reads them
    // back and does not just leave the old values in memory.
    Maps.Animate_maps = 0;
    Radar_view.Animate_radar = 0;
    ASSERT_EQ(Start(), 0);
    ASSERT_EQ(GetNumListItems(Panels.PanelLive, lp::Favorites), 2);
    EXPECT_EQ(Favourites.Fav_title[1], "Harbour");
    EXPECT_EQ(Conditions.Live_station_no, 2);
    EXPECT_DOUBLE_EQ(GetCtrlNumber(Panels.PanelAlarm, Slot_ctrl(ap::Max, 1).c_str()), 97.5);
    EXPECT_EQ(Alerts.Settings.Alarm_timer, 7);
    EXPECT_EQ(GetCtrlInt(Panels.PanelAlert, alert_panel::Severe_map), 3);
    EXPECT_EQ(Maps.Animate_maps, 1) << "the maps choices are read again";
    EXPECT_EQ(Radar_view.Animate_radar, 1);
}

TEST_F(Saved_settings_test, StationSelectorOutsideTheRowsFallsBackToOne) {
    ASSERT_EQ(Start(), 0);
    InsertListItem(Panels.PanelLive, lp::Station_selector, -1, "far", 5000);
    SetCtrlVal(Panels.PanelLive, lp::Station_selector, 5000);
    Quit_program_callback();
    Stop();
    Reset_records();
    // A number that is neither the saved 5000 nor the expected 1: the start has to write the
    // fallback itself.
    Conditions.Live_station_no = 7;
    ASSERT_EQ(Start(), 0);
    EXPECT_EQ(Conditions.Live_station_no, 1);
}

TEST_F(Saved_settings_test, RestoreDefaultsRemovesTheFileAndQuitsWithoutSaving) {
    ASSERT_EQ(Start(), 0);
    // Answers are queued before the call that asks: 0 declines and 1 accepts. The declined round
    // must leave both the file and the quit flag alone.
    popups_->confirm_answers.push_back(0);
    Restore_defaults();
    EXPECT_TRUE(QFile::exists(QString::fromStdString(Settings_file()))) << "answered no";
    EXPECT_EQ(Shell_data.Quit, 0);

    // Forgets the pop-ups of the declined round, so shown[0] is the new question and shown[1] the
    // shutdown notice.
    popups_->shown.clear();
    popups_->confirm_answers.push_back(1);
    Restore_defaults();
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Settings_file())));
    EXPECT_EQ(popups_->titles(),
              (std::vector<std::string>{"Restore Default Settings", "Program Shutdown"}));
    EXPECT_EQ(popups_->shown[1].text, "Nimbrel will now close.\nPlease restart for changes to take effect");
    EXPECT_EQ(Shell_data.Quit, 1);
    // The file must stay away after this point, since a late save would bring back the very
    // settings the user gave up. The balloon is tried separately because it saves by its own
    // routes.
    Save_active_panels();
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Settings_file()))) << "no exit save";
    Apply_balloon_options(1, 0);  // the balloon's own saves: none either
    Balloon_callback(Panels.PanelBalloon, Balloon_lost_focus);
    Balloon_callback(Panels.PanelBalloon, Balloon_close);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Settings_file()))) << "no balloon save";
}

TEST_F(Saved_settings_test, RestoreDefaultsThatCannotRemoveTheFileSaysSoAndRunsOn) {
    ASSERT_EQ(Start(), 0);
    // A folder with something in it stands where the settings file should be.
    const QString path = QString::fromStdString(Settings_file());
    QFile::remove(path);
    // A folder that is not empty cannot be deleted as a file, so the removal fails whatever rights
    // the test runs with.
    ASSERT_TRUE(QDir().mkpath(path + "/inside"));
    popups_->shown.clear();
    popups_->confirm_answers.push_back(1);
    Restore_defaults();
    ASSERT_EQ(popups_->shown.size(), 2u);
    EXPECT_EQ(popups_->shown[1].title, "Restore Default Settings");
    EXPECT_NE(popups_->shown[1].text.find("could not be removed"), std::string::npos);
    EXPECT_EQ(Shell_data.Quit, 0) << "the program keeps running";
    QDir(path).removeRecursively();
}

// The alarms panel as an earlier build of the program saved it, with every
// slot watching a different quantity: the numbers users' files hold must keep
// meaning the same quantities.
TEST_F(Saved_settings_test, AlarmParametersOfAnEarlierFileMeanTheSameQuantities) {
    QDir(data_->path()).mkpath("data");
    // QFile::copy does not overwrite, so a file already in place has to go first.
    QFile::remove(Data_file("setup.bin"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(NIMBREL_FIXTURES "/ui/fixtures/alarm_setup.bin"),
                            Data_file("setup.bin")));
    // The copy takes over the permissions of its source, which may be read-only. The program must
    // be able to write its settings.
    QFile(Data_file("setup.bin")).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_EQ(Start(), 0);
    const struct {
        int parameter;
        const char* shown;
    } expected[Alarm_slots + 1] = {{0, ""},           {10, "Heat Index"}, {9, "Wind Chill"},
                                   {8, "Dewpoint"},    {7, "Rain Rate"},   {6, "Barometer"},
                                   {5, "Temperature"}, {4, "Humidity"},    {3, "Wind Gust"}};
    // Slots count from 1, and entry 0 of the table is a filler. Slot n holds parameter 11 - n,
    // from 10 in slot 1 down to 3 in slot 8. The number and the label shown are both checked,
    // because a reordered list could keep the number and still show another quantity.
    for (int slot = 1; slot <= Alarm_slots; ++slot) {
        EXPECT_EQ(Alerts.Settings.Alarm_parameter[slot], expected[slot].parameter) << slot;
        const std::string name = Slot_ctrl(ap::Parameter, slot);
        EXPECT_EQ(GetLabelFromIndex(Panels.PanelAlarm, name.c_str(),
                                    GetCtrlIndex(Panels.PanelAlarm, name.c_str())),
                  expected[slot].shown)
            << slot;
    }
}

// Settings that no save of the program wrote: wrong kinds, huge numbers,
// negative indices, and a file of 10 MB.
TEST_F(Saved_settings_test, OddSettingsFilesStartWithSaneValues) {
    QDir(data_->path()).mkpath("data");
    auto write_settings = [&](const QByteArray& bytes) {
        QFile f(Data_file("setup.bin"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    // Builds the home entry and 40 more, whose values are a huge number or an address that is not
    // http. The list must stop at 9 items, home and eight favourites, and flag none of them for
    // fetching.
    QByteArray favourites = R"([["Home location", null])";
    for (int i = 0; i < 20; ++i) favourites += R"(, ["F", 1e308], ["G", "ftp://x/"])";
    write_settings(R"({"panels": {"-4": {"favorites": 3}, "1": {"zip": "85377"},
        "6": {"favorites": {"items": )" + favourites + R"(], "index": -7},
              "station_selector": {"items": [["x", 1e300]], "index": 0}},
        "14": {"interval": 1e300, "directory": ""}}})");
    ASSERT_EQ(Start(), 0);
    EXPECT_EQ(GetNumListItems(Panels.PanelLive, lp::Favorites), 9);
    for (int slot = 1; slot <= 8; ++slot) EXPECT_EQ(Flags.Update_fav_flag[slot], 0) << "nothing fetched";
    EXPECT_EQ(Conditions.Live_station_no, 1);
    // The saved interval is 1e300, which no int can hold. It must end up between 0 and 60.
    EXPECT_GE(Csv_export.Csv_file_timer, 0);
    EXPECT_LE(Csv_export.Csv_file_timer, 60);
    Stop();

    // Ten million opening braces are not valid JSON. The start must move the file aside and come
    // up with the home entry alone.
    write_settings(QByteArray(10 * 1024 * 1024, '{'));
    Reset_records();
    ASSERT_EQ(Start(), 0);
    EXPECT_TRUE(QFile::exists(Data_file("setup.bin.damaged"))) << "kept aside, never overwritten";
    EXPECT_EQ(GetNumListItems(Panels.PanelLive, lp::Favorites), 1);
}

// A child process saves the live panel over and over, alternating two
// favourites lists, and is killed at random moments: the settings file is
// always one whole save or the other.
TEST_F(Saved_settings_test, KilledWhileSavingTheFileIsOldOrNew) {
    ASSERT_EQ(Start(), 0);
    const QString path = QString::fromStdString(Settings_file());
    // Replaces everything after the home entry, saves, and returns the bytes of the file. These
    // two snapshots are what each later read is compared with, so the child must build its lists
    // in the same way.
    auto snapshot = [&](const char* label) {
        DeleteListItem(Panels.PanelLive, lp::Favorites, 1, -1);
        InsertListItem(Panels.PanelLive, lp::Favorites, 1, label,
                       QString("http://127.0.0.1:9/auto/tessaly/98368?METAR=1&STATION=KPAQ"));
        EXPECT_EQ(Save_live_panel(), 0);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    };
    const QByteArray a = snapshot("Alpha");
    const QByteArray b = snapshot("Bravo");
    ASSERT_NE(a, b);

    // A fixed seed gives the same series of delays on each run, though where a kill lands still
    // depends on timing.
    std::mt19937 random(2024);
    bool saw_a = false, saw_b = false;
    for (int round = 0; round < 40; ++round) {
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // With the child's copy of the reading end closed, its writes fail once the parent is
            // gone, so it does not go on saving for ever.
            close(saved[0]);
            for (unsigned i = 0;; ++i) {
                DeleteListItem(Panels.PanelLive, lp::Favorites, 1, -1);
                InsertListItem(Panels.PanelLive, lp::Favorites, 1, i % 2 ? "Alpha" : "Bravo",
                               QString("http://127.0.0.1:9/auto/tessaly/98368?METAR=1&STATION=KPAQ"));
                Save_live_panel();
                // One byte after each save tells the parent that saving has begun. _exit leaves
                // without running the clean-up of the program state copied by fork.
                if (write(saved[1], "s", 1) != 1) _exit(1);
            }
        }
        // The parent gives up its writing end, so if the child dies early the read returns 0 and
        // the test fails instead of waiting.
        close(saved[1]);
        // Once the child is saving, it is killed within the next few saves.
        char byte = 0;
        pollfd first{saved[0], POLLIN, 0};
        ASSERT_EQ(poll(&first, 1, 20000), 1) << "the child never saved";
        ASSERT_EQ(read(saved[0], &byte, 1), 1);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone before the file is read, so no write can still be
        // under way.
        waitpid(child, &status, 0);
        close(saved[0]);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "round " << round;
        const QByteArray now = f.readAll();
        ASSERT_TRUE(now == a || now == b) << "round " << round;
        saw_a = saw_a || now == a;
        saw_b = saw_b || now == b;
    }
    // Seeing both contents over the 40 rounds shows that the file was changing. Without this the
    // test would also pass if the child's saves had no effect.
    EXPECT_TRUE(saw_a && saw_b) << "the saves ran while the child was killed";
}

}  // namespace
