/*
 * Plays start-up, settings and window actions against the real shell and checks what they leave
 * behind. Tests call Start, change control values, close panels or run menu commands as needed,
 * then read the recorded pop-ups, the files in the data folder and shared globals such as Panels
 * and Shell_data. Whatever must spoil a start is put in place before Start; the folder that must
 * spoil a save is swapped in after it. A panel handle above 0 means the panel exists, one below 1
 * that it does not.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QScrollArea>

#include "app/ui/app_panels.h"
#include "app/ui/main_window.h"
#include "app/ui/shell_state.h"
#include "app/ui/views.h"
#include "base/config.h"
#include "feed/records.h"
#include "feed/ui/settings_controls.h"
#include "platform/controls.h"
#include "platform/panel_handles.h"
#include "platform/panels.h"
#include "platform/tray.h"
#include "shell_fixture.h"

namespace {

// Compares whole titles and ignores other pop-ups, so callers need not know how many were
// recorded.
bool Shown(const std::vector<Recorded_popup>& popups, const std::string& title) {
    for (const auto& p : popups)
        if (p.title == title) return true;
    return false;
}

}  // namespace

TEST_F(Shell_test, FirstRunSeedsSettingsAndAsksForALocation) {
    ASSERT_EQ(Start(), 0);
    EXPECT_TRUE(QFileInfo(QDir(data_->path()).filePath("data")).isDir());
    EXPECT_TRUE(QFileInfo(QDir(data_->path()).filePath("csv")).isDir());
    EXPECT_TRUE(QFile::exists(Data_file("setup.bin")));
    EXPECT_EQ(Config.Sponsor_code, "tessaly");

    ASSERT_EQ(popups_->shown.size(), 1u);
    EXPECT_EQ(popups_->shown[0].title, "Station Location");
    EXPECT_EQ(popups_->shown[0].text, "Enter your location information");
    EXPECT_GT(Panels.PanelSettings, 0);
    EXPECT_TRUE(Panel_visible(Panels.PanelSettings));

    QWidget* main = Panel_widget(Panels.PanelMenu);
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->windowTitle(), "Nimbrel");
    EXPECT_TRUE(Menu_item_checked(View_live));
    EXPECT_EQ(Shown_location.Home_flag, 1);

    const std::vector<std::string> tray_menu = {
        "Exit Nimbrel", "View Alarms", "View US Advisories", "View Local Advisories",
        "View Local Radar", "View Maps", "View Neighborhood Nimbrel",
        "View Neighborhood Orvelcast!", "Hide Nimbrel", "View Nimbrel", "Hide Menu"};
    std::vector<std::string> items;
    // Tray items count from 1, so the last index is the count itself. Comparing whole lists checks
    // order and number as well as text.
    for (int i = 1; i <= Tray_menu_item_count(1); ++i) items.push_back(Tray_menu_item_text(1, i));
    EXPECT_EQ(items, tray_menu);
    EXPECT_EQ(Tray_icon_tooltip(1), "Click - Nimbrel");
}

TEST_F(Shell_test, SecondRunKeepsTheUsersSettingsAndDoesNotAskAgain) {
    ASSERT_EQ(Start(), 0);
    SetCtrlVal(Panels.PanelSettings, settings_panel::City, "Ahwatukee");
    SetCtrlVal(Panels.PanelSettings, settings_panel::State, "AZ");
    ASSERT_EQ(Close_settings(), 0);
    EXPECT_LT(Panels.PanelSettings, 1);
    // Only TearDown deletes the data folder, so the next Start finds the settings this run saved.
    Stop();

    // The recorder outlives Stop too; without this the first run's "Station Location" would still
    // be found below.
    popups_->shown.clear();
    ASSERT_EQ(Start(), 0);
    EXPECT_FALSE(Shown(popups_->shown, "Station Location"));
    EXPECT_LT(Panels.PanelSettings, 1) << "the settings panel is discarded on a normal start";
    EXPECT_EQ(Shown_location.City, "Ahwatukee");
    EXPECT_EQ(Shown_location.State, "AZ");
    QFile settings(Data_file("setup.bin"));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_TRUE(settings.readAll().contains("Ahwatukee"));
}

TEST_F(Shell_test, ClosingSettingsWithoutALocationIsRefused) {
    ASSERT_EQ(Start(), 0);
    popups_->shown.clear();
    // A state alone is not enough of a location, so the close returns -1 and the panel stays. The
    // zip entered further down is enough.
    SetCtrlVal(Panels.PanelSettings, settings_panel::State, "AZ");
    EXPECT_EQ(Close_settings(), -1);
    ASSERT_EQ(popups_->shown.size(), 1u);
    EXPECT_EQ(popups_->shown[0].title, "Home Location");
    EXPECT_EQ(popups_->shown[0].text, "Home location not defined. Please enter a location.");
    EXPECT_GT(Panels.PanelSettings, 0);
    QFile settings(Data_file("setup.bin"));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    // Start-up has already created the file, so its presence proves nothing. Panel values sit
    // under a quoted number, as in the JSON the damaged-settings test writes.
    EXPECT_FALSE(settings.readAll().contains("\"1\"")) << "nothing was saved";

    // The window's own close box behaves like the Close button.
    Panel_widget(Panels.PanelSettings)->close();
    EXPECT_GT(Panels.PanelSettings, 0);
    SetCtrlVal(Panels.PanelSettings, settings_panel::Zip, "85048");
    Panel_widget(Panels.PanelSettings)->close();
    // Lets anything the close has queued run before the handle is read.
    QApplication::processEvents();
    EXPECT_LT(Panels.PanelSettings, 1);
}

TEST_F(Shell_test, MissingPanelsGiveTheSupportFileError) {
    QTemporaryDir empty_program_dir;
    EXPECT_EQ(Start(empty_program_dir.path()), -1);
    ASSERT_EQ(popups_->shown.size(), 1u);
    EXPECT_EQ(popups_->shown[0].title, "Support File Error");
    const std::string& text = popups_->shown[0].text;
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(text.rfind("The support files can not be found.", 0), 0u);
    // It names the folder searched and how to put the files where they are found.
    EXPECT_NE(text.find(empty_program_dir.path().toStdString() + "\n"), std::string::npos) << text;
    // In quotes this is the literal word, not the macro that the fixture turns into a path.
    EXPECT_NE(text.find("NIMBREL_PROGRAM_DIR"), std::string::npos) << text;
    EXPECT_EQ(text.find("Windows"), std::string::npos) << text;
    EXPECT_EQ(Shell_data.Quit, 1);
}

TEST_F(Shell_test, UnusableDataFolderIsNamedAndStopsTheStart) {
    // A regular file where the data folder's "data" folder belongs: nothing can
    // be created below it, whoever runs the program.
    QFile blocker(QDir(data_->path()).filePath("data"));
    // Opening for writing creates the file. It has to exist before Start, which would otherwise
    // make a folder of that name.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    testing::internal::CaptureStderr();
    EXPECT_EQ(Start(), -1);
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_EQ(popups_->shown.size(), 1u);
    EXPECT_EQ(popups_->shown[0].title, "Data Folder Error");
    const std::string folder = QDir(data_->path()).filePath("data").toStdString();
    // The newline pins the end of the path: a longer one, such as data/setup.bin, would not match.
    EXPECT_NE(popups_->shown[0].text.find(folder + "\n"), std::string::npos)
        << popups_->shown[0].text;
    EXPECT_NE(popups_->shown[0].text.find("Not a directory"), std::string::npos);
    EXPECT_NE(err.find(folder), std::string::npos) << err;
    EXPECT_EQ(Shell_data.Quit, 1);
    EXPECT_LT(Panels.PanelMenu, 1) << "no window is made";
}

TEST_F(Shell_test, SettingsOfTheWrongKindAreMovedAsideAndAskedForAgain) {
    QDir(data_->path()).mkpath("data");
    // This is well-formed JSON, but zip is the number 85377, where the other tests enter it as
    // text.
    const QByteArray damaged = R"({"panels": {"1": {"city": "Mesa", "zip": 85377}}})";
    QFile settings(Data_file("setup.bin"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write(damaged);
    // Closing flushes the buffered bytes, so Start reads the whole text.
    settings.close();

    ASSERT_EQ(Start(), 0);
    EXPECT_TRUE(Shown(popups_->shown, "Station Location"));
    EXPECT_TRUE(Panel_visible(Panels.PanelSettings));
    QFile aside(Data_file("setup.bin.damaged"));
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), damaged);
}

TEST_F(Shell_test, SettingsThatCannotBeSavedAreSaidOnceInTheStatusStrip) {
    ASSERT_EQ(Start(), 0);
    SetCtrlVal(Panels.PanelSettings, settings_panel::Zip, "85048");
    // A folder in the settings file's place: no save can replace it.
    ASSERT_TRUE(QFile::remove(Data_file("setup.bin")));
    // The file had to be removed first, because mkpath fails where a regular file has the name.
    ASSERT_TRUE(QDir().mkpath(Data_file("setup.bin")));

    testing::internal::CaptureStderr();
    ASSERT_EQ(Close_settings(), 0);
    // The first close succeeded although its save failed, so the panel is opened again to provoke
    // a second failure.
    Settings_menu();
    SetCtrlVal(Panels.PanelSettings, settings_panel::Zip, "85048");
    ASSERT_EQ(Close_settings(), 0);
    const std::string err = testing::internal::GetCapturedStderr();
    const std::string file = Data_file("setup.bin").toStdString();
    EXPECT_NE(err.find(file), std::string::npos) << err;
    // Equal first and last positions mean exactly one mention; the check above rules out both
    // being npos.
    EXPECT_EQ(err.find(file), err.rfind(file)) << "said once:\n" << err;
    const std::string note = GetCtrlString(Panels.PanelStatus, status_panel::Status_text);
    EXPECT_NE(note.find("Settings cannot be saved to " + file), std::string::npos) << note;
    EXPECT_TRUE(QFileInfo(Data_file("setup.bin")).isDir()) << "the folder is left alone";
}

TEST_F(Shell_test, ClosingTheWindowKeepsTheProgramRunningQuitEndsIt) {
    ASSERT_EQ(Start(), 0);
    QWidget* main = Panel_widget(Panels.PanelMenu);
    main->close();
    QApplication::processEvents();
    EXPECT_EQ(Shell_data.Quit, 0);
    EXPECT_GT(Panels.PanelMenu, 0);
    // Hidden and minimised both pass, as long as the program has not quit and the panel still
    // exists.
    EXPECT_TRUE(!main->isVisible() || main->isMinimized());

    // Brings the window back, so that its being hidden at the end can be put down to the exit
    // command.
    Hide_panels(1);
    EXPECT_TRUE(main->isVisible());
    Run_menu_command(Item_exit);
    EXPECT_EQ(Shell_data.Quit, 1);
    EXPECT_FALSE(main->isVisible());
}

TEST_F(Shell_test, WindowSnapsBackAndShowsScrollBarsWhenSmall) {
    ASSERT_EQ(Start(), 0);
    auto* main = qobject_cast<QMainWindow*>(Panel_widget(Panels.PanelMenu));
    // With a maximum size in force Qt would clamp the resize to 900 by 700 itself, and the checks
    // below would not show the window snapping back.
    main->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    main->resize(900, 700);
    QApplication::processEvents();
    EXPECT_LE(main->width(), 795);
    EXPECT_LE(main->height(), 620);

    auto* scroll = qobject_cast<QScrollArea*>(main->centralWidget());
    ASSERT_NE(scroll, nullptr);
    main->resize(500, 400);
    QApplication::processEvents();
    EXPECT_EQ(scroll->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(scroll->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // The boundary case: at exactly 795 by 620 both bars are off, while 500 by 400 turned both on.
    main->resize(795, 620);
    QApplication::processEvents();
    EXPECT_EQ(scroll->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(scroll->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}
