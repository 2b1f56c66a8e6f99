/*
 * Checks how the main window switches views from the menu bar and the toolbar. Each test starts a
 * running shell, issues commands, and then looks at the results: which panels are visible, which
 * menu item is checked, and what Shell_data records. Other tests cover the toolbar's contents, the
 * placing of child panels and the search prompt.
 */
#include <QAction>
#include <QApplication>
#include <QToolBar>
#include <QWidgetAction>

#include "app/ui/app_panels.h"
#include "app/ui/shell_state.h"
#include "app/ui/views.h"
#include "platform/controls.h"
#include "platform/panel_handles.h"
#include "platform/panels.h"
#include "shell_fixture.h"

namespace {

const int all_views[] = {View_live, View_net,   View_maps, View_radar,
                         View_warning, View_alert, View_alarm};

// Looks at every view's panel plus the shared PanelWebmap, so a panel left showing from the
// previous view is found as well.
std::vector<int> Visible_view_panels() {
    std::vector<int> shown;
    for (int p : {Panels.PanelLive, Panels.PanelNet, Panels.PanelMaps, Panels.PanelRadar,
                  Panels.PanelWarning, Panels.PanelAlert, Panels.PanelAlarm,
                  Panels.PanelWebmap})
        if (Panel_visible(p)) shown.push_back(p);
    return shown;
}

// Maps, radar and alert share PanelWebmap beside their own panel. The default branch stands for
// View_alarm, so a view added to all_views needs its own case here.
std::vector<int> Expected_panels(int view) {
    switch (view) {
        case View_live: return {Panels.PanelLive};
        case View_net: return {Panels.PanelNet};
        case View_maps: return {Panels.PanelMaps, Panels.PanelWebmap};
        case View_radar: return {Panels.PanelRadar, Panels.PanelWebmap};
        case View_warning: return {Panels.PanelWarning};
        case View_alert: return {Panels.PanelAlert, Panels.PanelWebmap};
        default: return {Panels.PanelAlarm};
    }
}

void Expect_only_checked(int view) {
    // Checks the unchosen items too, so a check mark left on the previous view fails.
    for (int v : all_views) EXPECT_EQ(Menu_item_checked(v), v == view) << "item " << v;
}

class Views : public Shell_test {
protected:
    void SetUp() override {
        Shell_test::SetUp();
        // An ASSERT that fails in SetUp makes the test framework skip the test body, so no test
        // runs against a shell that did not start.
        ASSERT_EQ(Start(), 0);
    }
};

}  // namespace

TEST_F(Views, MenuBarSwitchesViewsAndMovesTheCheckMark) {
    // The views run in one session, so each step also tests leaving the view before it.
    for (int view : all_views) {
        Run_menu_command(view);
        EXPECT_EQ(Shell_data.Menu, view);
        EXPECT_EQ(Shell_data.Menu_last, view);
        Expect_only_checked(view);
        std::vector<int> want = Expected_panels(view);
        std::vector<int> got = Visible_view_panels();
        // The two lists are built in different orders, and handle values follow neither, so both
        // are sorted to compare them as sets.
        std::sort(want.begin(), want.end());
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, want) << "view " << view;
    }
}

TEST_F(Views, ChoosingTheShownViewChangesNothing) {
    Run_menu_command(View_alarm);
    // The repeat must not toggle the check mark off or hide the panel.
    Run_menu_command(View_alarm);
    Expect_only_checked(View_alarm);
    EXPECT_TRUE(Panel_visible(Panels.PanelAlarm));
}

TEST_F(Views, ImageViewsHideTheBrowserUntilTheirPictureIsAskedFor) {
    // The browser is shown first, so finding it hidden afterwards proves that switching to the
    // maps view hid it.
    Set_ctrl_visible(Panels.PanelWebmap, browser_panel::Browser, true);
    Run_menu_command(View_maps);
    EXPECT_FALSE(Ctrl_visible(Panels.PanelWebmap, browser_panel::Browser));
}

TEST_F(Views, ToolbarHasItsTwentyItemsInOrderAndRunsTheSameCommands) {
    auto* toolbar = Panel_widget(Panels.PanelMenu)->findChild<QToolBar*>("main_toolbar");
    ASSERT_NE(toolbar, nullptr);
    // The twenty items, then the search box.
    QList<QAction*> actions = toolbar->actions();
    ASSERT_EQ(actions.size(), 21);
    // Takes the search box off the local copy of the list only; the toolbar keeps all its actions.
    auto* search = qobject_cast<QWidgetAction*>(actions.takeLast());
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->defaultWidget()->objectName(), "search_box");
    std::vector<std::string> texts;
    // Separators become "|", so one comparison covers texts, order and grouping.
    for (QAction* a : actions) texts.push_back(a->isSeparator() ? "|" : To_bytes(a->text()));
    const std::vector<std::string> want = {
        "Your Location", "|", "Refresh", "|", "Neighborhood Orvelcast!", "Neighborhood Nimbrel",
        "|", "Maps", "Local Radar Maps (US)", "|", "Local Weather Advisories (US)", "|",
        "Weather Advisories (US)", "Alarms", "Recorded Readings", "|", "About", "|", "Visit Tessaly.com",
        "Visit Corvane.com"};
    EXPECT_EQ(texts, want);
    for (QAction* a : actions) {
        if (!a->isSeparator()) {
            EXPECT_FALSE(a->icon().isNull()) << To_bytes(a->text());
        }
    }

    // The index counts separators too, which puts Alarms at 13 and not at its place among the
    // commands.
    toolbar->actions().at(13)->trigger();  // Alarms
    Expect_only_checked(View_alarm);
    EXPECT_TRUE(Panel_visible(Panels.PanelAlarm));
    toolbar->actions().at(5)->trigger();  // Neighborhood Nimbrel
    Expect_only_checked(View_net);
}

TEST_F(Views, RefreshRedrawsTheCurrentView) {
    Run_menu_command(View_radar);
    // Menu still says radar, but Menu_last no longer matches it, so the callback can't take the
    // view as already shown. The panel is hidden by hand to make the redraw visible.
    Shell_data.Menu_last = -1;
    HidePanel(Panels.PanelRadar);
    Menu_callback();
    EXPECT_TRUE(Panel_visible(Panels.PanelRadar));
    Expect_only_checked(View_radar);
}

TEST_F(Views, ChildPanelsSitWhereTheirFormsPutThemAndFitTheWindow) {
    EXPECT_EQ(Panel_widget(Panels.PanelBanner)->pos(), QPoint(164, 0));
    EXPECT_EQ(Panel_widget(Panels.PanelLive)->pos(), QPoint(0, 64));
    EXPECT_EQ(Panel_widget(Panels.PanelStatus)->pos(), QPoint(0, 530));
    QWidget* area = Panel_content(Panels.PanelMenu);
    // A widget's geometry is in its parent's coordinates, so it can be compared directly with the
    // content area's rectangle. contains needs the whole panel inside, though edges may touch.
    for (int p : {Panels.PanelStatus, Panels.PanelWebmap, Panels.PanelLive, Panels.PanelNet,
                  Panels.PanelMaps, Panels.PanelRadar, Panels.PanelAlert,
                  Panels.PanelWarning, Panels.PanelAlarm, Panels.PanelBanner, Panels.PanelLogo,
                  Panels.PanelRlogo, Panels.PanelBrandicon})
        EXPECT_TRUE(area->rect().contains(Panel_widget(p)->geometry()))
            << Panel_widget(p)->objectName().toStdString();
}

TEST_F(Views, FindWeatherIsOnTheMenu) {
    // Drops popups recorded during start-up, so the count of one belongs to this command.
    popups_->shown.clear();
    Run_menu_command(Item_find);
    ASSERT_EQ(popups_->shown.size(), 1u);
    EXPECT_EQ(popups_->shown[0].kind, "prompt");
    EXPECT_EQ(popups_->shown[0].title, "Find Weather");
}
