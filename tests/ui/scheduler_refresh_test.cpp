/*
 * Checks the scheduler on a started shell: the refresh of the current view, the timer behind the
 * tick, and the work of the first tick. The fixture starts the program and then points the feed at
 * a local address. Most of the state is global, so the tests first set flags and counters to
 * values the code under test must change, then call it directly.
 */
#include <QApplication>
#include <QTimer>
#include <ctime>

#include "app/ui/scheduler.h"
#include "app/ui/shell_state.h"
#include "app/ui/views.h"
#include "base/config.h"
#include "brand/icon_strip.h"
#include "brand/ui/brand.h"
#include "display/ui/live_controls.h"
#include "feed/records.h"
#include "platform/controls.h"
#include "platform/panel_handles.h"
#include "platform/panels.h"
#include "shell_fixture.h"
#include "store/ui/favourites.h"

namespace {

class Scheduler_refresh : public Shell_test {
protected:
    void SetUp() override {
        Shell_test::SetUp();
        ASSERT_EQ(Start(), 0);
        Config.Feed_server = "http://127.0.0.1:9";
    }
};

}  // namespace

TEST_F(Scheduler_refresh, RefreshAllShowsTheCurrentViewAgainFromScratch) {
    Run_menu_command(View_maps);
    HidePanel(Panels.PanelMaps);
    Icon_strip.Refresh_icon_flag = 0;
    Refresh_menu();
    EXPECT_TRUE(Panel_visible(Panels.PanelMaps));
    EXPECT_EQ(Shell_data.Menu_last, View_maps);
    EXPECT_TRUE(Menu_item_checked(View_maps));
    EXPECT_EQ(Icon_strip.Refresh_icon_flag, 1);
}

TEST_F(Scheduler_refresh, TheTimerTicksEveryThreeSecondsOnTheMainThread) {
    QTimer* tick = nullptr;
    // The timer is found by its interval among the application's direct children, as nothing else
    // here gives access to it.
    for (QTimer* t : QCoreApplication::instance()->findChildren<QTimer*>(Qt::FindDirectChildrenOnly))
        if (t->isActive() && t->interval() == 3000) tick = t;
    ASSERT_NE(tick, nullptr);
    EXPECT_EQ(tick->thread(), QCoreApplication::instance()->thread());
    Stop();
    EXPECT_FALSE(tick->isActive()) << "shutdown stops the tick";
}

TEST_F(Scheduler_refresh, FirstTickTakesTheClockCountsFavouritesAndStartsTheFeeds) {
    Flags.Update_metar_flag = 0;
    Flags.Update_warning_flag = 0;
    // A fresh state makes the next call count as the first tick. No_fav is set to -1, which no
    // list count can equal, so the tick must really count.
    Shell_data.Scheduler = Scheduler_state{};
    Favourites.No_fav = -1;
    const std::time_t now = std::time(nullptr);
    Run_three_second_tick(now);
    std::tm local{};
    localtime_r(&now, &local);
    EXPECT_EQ(Clock.Minute, local.tm_min);
    EXPECT_EQ(Clock.Day, local.tm_mday);
    EXPECT_EQ(Shell_data.Scheduler.First_update_done, 1);
    EXPECT_EQ(Shell_data.Scheduler.Last_minute, local.tm_min);
    EXPECT_EQ(Favourites.No_fav, GetNumListItems(Panels.PanelLive, live_panel::Favorites));
    EXPECT_EQ(Flags.Update_metar_flag, 1);
    EXPECT_EQ(Flags.Update_warning_flag, 1);
}
