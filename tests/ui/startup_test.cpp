#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QScrollArea>

#include "app/app_state.h"
#include "app/ui/app_panels.h"
#include "app/ui/controls.h"
#include "app/ui/main_window.h"
#include "app/ui/panels.h"
#include "app/ui/tray.h"
#include "app/ui/views.h"
#include "feed/records.h"
#include "shell_fixture.h"

namespace {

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
    EXPECT_EQ(Sponsor_code, "tessaly");

    ASSERT_EQ(popups_->shown.size(), 1u);
    EXPECT_EQ(popups_->shown[0].title, "Station Location");
    EXPECT_EQ(popups_->shown[0].text, "Enter your location information");
    EXPECT_GT(PanelSettings, 0);
    EXPECT_TRUE(Panel_visible(PanelSettings));

    QWidget* main = Panel_widget(PanelMenu);
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->windowTitle(), "Nimbrel");
    EXPECT_TRUE(Menu_item_checked(View_live));
    EXPECT_EQ(Home_flag, 1);

    const std::vector<std::string> tray_menu = {
        "Exit Nimbrel", "View Alarms", "View US Advisories", "View Local Advisories",
        "View Local Radar", "View Maps", "View Neighborhood Nimbrel",
        "View Neighborhood Orvelcast!", "Hide Nimbrel", "View Nimbrel", "Hide Menu"};
    std::vector<std::string> items;
    for (int i = 1; i <= Tray_menu_item_count(1); ++i) items.push_back(Tray_menu_item_text(1, i));
    EXPECT_EQ(items, tray_menu);
    EXPECT_EQ(Tray_icon_tooltip(1), "Click - Nimbrel");
}

TEST_F(Shell_test, SecondRunKeepsTheUsersSettingsAndDoesNotAskAgain) {
    ASSERT_EQ(Start(), 0);
    SetCtrlVal(PanelSettings, settings_panel::City, "Ahwatukee");
    SetCtrlVal(PanelSettings, settings_panel::State, "AZ");
    ASSERT_EQ(Close_settings(), 0);
    EXPECT_LT(PanelSettings, 1);
    Stop();

    popups_->shown.clear();
    ASSERT_EQ(Start(), 0);
    EXPECT_FALSE(Shown(popups_->shown, "Station Location"));
    EXPECT_LT(PanelSettings, 1) << "the settings panel is discarded on a normal start";
    EXPECT_EQ(City, "Ahwatukee");
    EXPECT_EQ(State, "AZ");
    QFile settings(Data_file("setup.bin"));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_TRUE(settings.readAll().contains("Ahwatukee"));
}

TEST_F(Shell_test, ClosingSettingsWithoutALocationIsRefused) {
    ASSERT_EQ(Start(), 0);
    popups_->shown.clear();
    SetCtrlVal(PanelSettings, settings_panel::State, "AZ");
    EXPECT_EQ(Close_settings(), -1);
    ASSERT_EQ(popups_->shown.size(), 1u);
    EXPECT_EQ(popups_->shown[0].title, "Home Location");
    EXPECT_EQ(popups_->shown[0].text, "Home location not defined. Please enter a location.");
    EXPECT_GT(PanelSettings, 0);
    QFile settings(Data_file("setup.bin"));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_FALSE(settings.readAll().contains("\"1\"")) << "nothing was saved";

    // The window's own close box behaves like the Close button.
    Panel_widget(PanelSettings)->close();
    EXPECT_GT(PanelSettings, 0);
    SetCtrlVal(PanelSettings, settings_panel::Zip, "85048");
    Panel_widget(PanelSettings)->close();
    QApplication::processEvents();
    EXPECT_LT(PanelSettings, 1);
}

TEST_F(Shell_test, MissingPanelsGiveTheSupportFileError) {
    QTemporaryDir empty_program_dir;
    EXPECT_EQ(Start(empty_program_dir.path()), -1);
    ASSERT_EQ(popups_->shown.size(), 1u);
    EXPECT_EQ(popups_->shown[0].title, "Support File Error");
    EXPECT_EQ(popups_->shown[0].text.rfind("The support files can not be found.", 0), 0u);
    EXPECT_EQ(Quit, 1);
}

TEST_F(Shell_test, ClosingTheWindowKeepsTheProgramRunningQuitEndsIt) {
    ASSERT_EQ(Start(), 0);
    QWidget* main = Panel_widget(PanelMenu);
    main->close();
    QApplication::processEvents();
    EXPECT_EQ(Quit, 0);
    EXPECT_GT(PanelMenu, 0);
    EXPECT_TRUE(!main->isVisible() || main->isMinimized());

    Hide_panels(1);
    EXPECT_TRUE(main->isVisible());
    Run_menu_command(Item_exit);
    EXPECT_EQ(Quit, 1);
    EXPECT_FALSE(main->isVisible());
}

TEST_F(Shell_test, WindowSnapsBackAndShowsScrollBarsWhenSmall) {
    ASSERT_EQ(Start(), 0);
    auto* main = qobject_cast<QMainWindow*>(Panel_widget(PanelMenu));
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
    main->resize(795, 620);
    QApplication::processEvents();
    EXPECT_EQ(scroll->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(scroll->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}
