// The tray icon as the desktop drives it: clicks, its menu's items, and what
// each tick writes and shows. The offscreen platform has no notification
// area, so the icon's signals are sent here as the desktop would send them.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QSystemTrayIcon>
#include <algorithm>
#include <string>

#include "alerts/ui/alerts.h"
#include "app/ui/shell_state.h"
#include "app/ui/views.h"
#include "feed/records.h"
#include "platform/panel_handles.h"
#include "platform/panels.h"
#include "platform/tray.h"
#include "shell_fixture.h"
#include "support/event_wait.h"
#include "tray/ui/tray_icon.h"

namespace {

class Tray_test : public Shell_test {
protected:
    void SetUp() override {
        Shell_test::SetUp();
        ASSERT_EQ(Start(), 0);
        ASSERT_NE(Tray_menu_object(TrayIconHandle2), nullptr);
    }
    void Choose(int item) {
        QMenu* menu = Tray_menu_object(TrayIconHandle2);
        emit menu->aboutToShow();
        emit menu->aboutToHide();
        menu->actions().at(item - 1)->trigger();
    }
    void Click() { emit Tray_icon_object(TrayIconHandle2)->activated(QSystemTrayIcon::Trigger); }
    bool Window_shown() { return Panel_visible(Panels.PanelMenu); }
    QString Icon_file() const { return QDir(data_->path()).filePath("icons/temp.ico"); }
};

TEST_F(Tray_test, MenuHidesShowsSwitchesViewsAndExits) {
    ASSERT_EQ(Tray_menu_item_count(TrayIconHandle2), 11);
    EXPECT_EQ(Tray_menu_item_text(TrayIconHandle2, 1), "Exit Nimbrel");
    EXPECT_EQ(Tray_menu_item_text(TrayIconHandle2, 10), "View Nimbrel");
    ASSERT_TRUE(Window_shown());

    Tray_data.Tray_flag = 1;
    Choose(9);  // "Hide Nimbrel"
    EXPECT_FALSE(Window_shown());
    EXPECT_EQ(Tray_data.Tray_flag, 0);

    Tray_data.Tray_flag = 1;
    Choose(6);  // "View Maps": shown and switched, the request kept
    EXPECT_TRUE(Window_shown());
    EXPECT_EQ(Shell_data.Menu, View_maps);
    EXPECT_EQ(Tray_data.Tray_flag, 1);

    // Opening the menu with the maps view shown: only "View Maps" checked,
    // "View Nimbrel" dimmed, "Hide Nimbrel" not.
    emit Tray_menu_object(TrayIconHandle2)->aboutToShow();
    for (int item = 2; item <= 8; ++item)
        EXPECT_EQ(Tray_menu_item_checked(TrayIconHandle2, item), item == 6) << item;
    EXPECT_TRUE(Tray_menu_item_dimmed(TrayIconHandle2, 10));
    EXPECT_FALSE(Tray_menu_item_dimmed(TrayIconHandle2, 9));
    emit Tray_menu_object(TrayIconHandle2)->aboutToHide();

    Click();  // a left click hides and stops the blinking
    EXPECT_FALSE(Window_shown());
    EXPECT_EQ(Tray_data.Tray_flag, 0);
    emit Tray_menu_object(TrayIconHandle2)->aboutToShow();
    EXPECT_TRUE(Tray_menu_item_dimmed(TrayIconHandle2, 9));
    EXPECT_FALSE(Tray_menu_item_dimmed(TrayIconHandle2, 10));
    emit Tray_menu_object(TrayIconHandle2)->aboutToHide();
    Click();
    EXPECT_TRUE(Window_shown());

    Choose(11);  // "Hide Menu" changes nothing else
    EXPECT_TRUE(Window_shown());
    EXPECT_EQ(Shell_data.Quit, 0);
    Choose(1);  // "Exit Nimbrel"
    EXPECT_EQ(Shell_data.Quit, 1);
    EXPECT_FALSE(Window_shown());
}

TEST_F(Tray_test, EveryTemperaturePhaseWritesTheIconAndTooltip) {
    Conditions.No_rows = 1;
    Conditions.Live_station_no = 1;
    Conditions.MesoData[1].temp = Conditions.MesoData[1].temp_f = 72.0f;
    Conditions.MesoData[1].time_text = "10:15:00 AM";
    Shown_location.City = "Copper Mesa";
    Shown_location.State = "AZ";
    Conditions.Cconds = "Clear";
    Update_tray();
    QFile file(Icon_file());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_EQ(bytes.size(), 766);
    EXPECT_EQ(bytes.left(6), QByteArray("\x00\x00\x01\x00\x01\x00", 6));
    // 72 F: a yellow square (index 11) with black digits (index 0).
    EXPECT_TRUE(bytes.mid(126, 512).contains('\xBB'));
    EXPECT_TRUE(bytes.mid(126, 512).contains('\x00'));
    EXPECT_EQ(Tray_icon_tooltip(TrayIconHandle2), "10:15:00 AM Copper Mesa, AZ...Clear");
}

// The file is written when the picture changes (or the file has gone), not
// again every few seconds with the same picture.
TEST_F(Tray_test, IconFileIsWrittenWhenThePictureChanges) {
    Conditions.No_rows = 1;
    Conditions.Live_station_no = 1;
    Conditions.MesoData[1].temp = Conditions.MesoData[1].temp_f = 72.0f;
    Update_tray();
    const QString path = Icon_file();
    ASSERT_TRUE(QFile::exists(path));
    // A marker in place of the file shows whether a tick wrote it again.
    const auto Mark = [&] {
        QFile::remove(path);
        QFile marker(path);
        ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
        marker.write("marker");
    };
    const auto Marked = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) && file.readAll() == "marker";
    };
    Mark();
    for (int tick = 0; tick < 4; ++tick) Update_tray();
    EXPECT_TRUE(Marked()) << "the same picture was written again";

    Conditions.MesoData[1].temp = Conditions.MesoData[1].temp_f = 40.0f;
    for (int tick = 0; tick < 2; ++tick) Update_tray();
    EXPECT_FALSE(Marked()) << "a new temperature must be written";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().size(), 766);
    file.close();

    QFile::remove(path);
    for (int tick = 0; tick < 2; ++tick) Update_tray();
    EXPECT_TRUE(QFile::exists(path)) << "a removed file is written again";
}

TEST_F(Tray_test, AlertBlinksOnTheStatusStripWithoutANotificationArea) {
    if (Tray_available()) GTEST_SKIP() << "a notification area shows the blinking icon instead";
    Tray_data.Tray_flag = 1;
    Alerts.Warning_flag = 3;
    Update_tray();  // temperature phase, then alert phase
    Update_tray();
    auto* label = Panel_widget(Panels.PanelStatus)->findChild<QLabel*>("tray_alert");
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->isHidden());
    EXPECT_FALSE(label->pixmap().isNull());
    // Each tick shows the same picture, not a fresh copy read from the file.
    const qint64 shown = label->pixmap().cacheKey();
    Update_tray();
    Update_tray();
    EXPECT_EQ(label->pixmap().cacheKey(), shown);
    Click();
    Update_tray();
    EXPECT_TRUE(label->isHidden());
    Alerts.Warning_flag = 0;
}

TEST_F(Tray_test, UnwritableIconFolderKeepsTheOldFileAndGoesOn) {
    Update_tray();
    QFile file(Icon_file());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    // The temporary name is taken by a folder that cannot be removed.
    ASSERT_TRUE(QDir().mkpath(Icon_file() + ".part/kept"));
    Conditions.No_rows = 1;
    Conditions.Live_station_no = 1;
    Conditions.MesoData[1].temp = Conditions.MesoData[1].temp_f = 40.0f;
    const std::size_t prompts = popups_->titles().size();
    testing::internal::CaptureStderr();
    for (int tick = 0; tick < 3; ++tick) Update_tray();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;  // once, not every tick
    EXPECT_NE(said.find("temp.ico"), std::string::npos);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    file.close();
    EXPECT_EQ(popups_->titles().size(), prompts);  // no pop-up for it
}

}  // namespace
