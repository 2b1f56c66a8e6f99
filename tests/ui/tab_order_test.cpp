// Tab walks the live view and the location settings in reading order: top
// left to bottom right, a group's controls together.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <string>

#include "app/ui/views.h"
#include "platform/panel_handles.h"
#include "platform/panels.h"
#include "shell_fixture.h"

namespace {

bool Takes_tab(const QWidget* w) { return (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy(); }

// The controls of `panel` in the order Tab reaches them, shown or not (some
// appear only with data: the buy button, the station's web page).
QStringList Panel_order(QWidget* panel) {
    QStringList order;
    for (QWidget* w = panel->nextInFocusChain(); w != panel; w = w->nextInFocusChain()) {
        if (order.size() > 1000) break;
        if (Takes_tab(w) && panel->isAncestorOf(w)) order << w->objectName();
    }
    return order;
}

// What Tab stops at in `window` as it stands, round the whole cycle, starting
// from `first`.
QStringList Window_cycle(QWidget* window, const QString& first) {
    QStringList stops;
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
        if (stops.size() > 1000) break;
        if (Takes_tab(w) && w->isVisibleTo(window)) stops << w->objectName();
    }
    const qsizetype at = stops.indexOf(first);
    if (at > 0) stops = stops.mid(at) + stops.mid(0, at);
    return stops;
}

QStringList Shown_of(QWidget* panel, const QStringList& names) {
    QStringList shown;
    for (const QString& name : names)
        if (auto* w = panel->findChild<QWidget*>(name); w && w->isVisibleTo(panel)) shown << name;
    return shown;
}

// Readable in a failure message.
std::string Listed(const QStringList& names) { return names.join(", ").toStdString(); }

class Tab_order : public Shell_test {
protected:
    void SetUp() override {
        Shell_test::SetUp();
        ASSERT_EQ(Start(), 0);
    }
};

}  // namespace

TEST_F(Tab_order, LiveViewReadsAcrossTheTopThenDownItsGroups) {
    const QStringList expected = {
        "station_selector", "international_help", "station_link_button",  // station row
        "favorites", "add_favorites", "remove_favorites",                 // favorites box
        "buy_button",                                                     // its title row
        "link_forecast",                                                  // forecast box
        "link_night_sky", "back_home",                                    // sun and moon
        "link_station_history",                                           // almanac
    };
    Run_menu_command(View_live);
    QApplication::processEvents();
    QWidget* live = Panel_widget(Panels.PanelLive);
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(Listed(Panel_order(live)), Listed(expected));
    // In the main window Tab comes from the toolbar's search box into the
    // view, then to the sponsor's logo and the reload of its right-hand page,
    // and back to the search box.
    EXPECT_EQ(Listed(Window_cycle(Panel_widget(Panels.PanelMenu), "search_box")),
              Listed(QStringList{"search_box"} + Shown_of(live, expected) +
                     QStringList{"tessaly_link", "refresh_rlogo"}));
}

TEST_F(Tab_order, SettingsGoDownTheFieldsThenToTheButtons) {
    const QStringList expected = {"city",      "state",        "zip",       "international",
                                  "latitude",  "longitude",    "lock_lon_lat", "lock_help",
                                  "apply",     "close"};
    Run_menu_command(Item_settings);
    QApplication::processEvents();
    QWidget* settings = Panel_widget(Panels.PanelSettings);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(Listed(Panel_order(settings)), Listed(expected));
    EXPECT_EQ(Listed(Window_cycle(settings, "city")), Listed(expected));
}
