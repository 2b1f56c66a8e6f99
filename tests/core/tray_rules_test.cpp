#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "tray/temperature_icon.h"
#include "tray/tray_rules.h"

namespace {

TEST(TemperatureIcon, TextAndColourOfEachBand) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float temp, temp_f;
        const char* text;
        Rgb background, text_color;
    } cases[] = {
        {-20.0f, -20.0f, "-20", 0x800080, 0xC0C0C0},
        {-19.9f, -19.9f, "-20", 0xFF00FF, 0x000000},
        {0.0f, 0.0f, "00", 0xFFFFFF, 0x000000},  // white: transparent in the file
        {0.5f, 0.5f, "00", 0xFF00FF, 0x000000},
        {-5.0f, -5.0f, "-5", 0xFF00FF, 0x000000},
        {-0.4f, -0.4f, "-0", 0xFF00FF, 0x000000},
        {5.4f, 5.4f, "05", 0xFF00FF, 0x000000},
        {10.0f, 10.0f, "10", 0x000080, 0xC0C0C0},
        {30.0f, 30.0f, "30", 0x0000FF, 0xC0C0C0},
        {40.0f, 40.0f, "40", 0x008080, 0xC0C0C0},
        {50.0f, 50.0f, "50", 0x00FFFF, 0x000000},
        {60.0f, 60.0f, "60", 0x008000, 0xC0C0C0},
        {70.0f, 70.0f, "70", 0x00FF00, 0x000000},
        {85.0f, 85.0f, "85", 0xFFFF00, 0x000000},
        {100.0f, 100.0f, "100", 0xFF0000, 0x000000},
        {100.1f, 100.1f, "100", 0x800000, 0xC0C0C0},
        {105.0f, 105.0f, "105", 0x800000, 0xC0C0C0},
        {40.6f, 105.0f, "41", 0x800000, 0xC0C0C0},  // text in C, colour from F
        {-100.0f, -100.0f, "-100", 0x800080, 0xC0C0C0},
        {150.0f, 150.0f, "150", 0x800000, 0xC0C0C0},
        {-999.0f, -999.0f, "--", 0x800080, 0xC0C0C0},
        {-1500.0f, -1500.0f, "--", 0x800080, 0xC0C0C0},
        {nan, nan, "--", 0x800080, 0xC0C0C0},
        {20.0f, nan, "--", 0x800080, 0xC0C0C0},
        {std::numeric_limits<float>::infinity(), 200.0f, "--", 0x800080, 0xC0C0C0},
    };
    for (const auto& c : cases) {
        const Temperature_look look = Temperature_icon_look(c.temp, c.temp_f);
        SCOPED_TRACE(std::to_string(c.temp_f));
        EXPECT_EQ(look.text, c.text);
        EXPECT_EQ(look.background, c.background);
        EXPECT_EQ(look.text_color, c.text_color);
    }
    // A temperature far out of range is still a short text that fits.
    EXPECT_GT(Temperature_icon_look(1e30f, 1e30f).text.size(), 3u);
}

TEST(TemperatureIcon, LiveRowOutsideTheTableIsMissing) {
    auto c = std::make_unique<Conditions_record>();  // zero-filled rows
    EXPECT_EQ(Live_station_temperature(*c).temp, Missing_value);  // nothing parsed yet
    c->No_rows = 3;
    c->MesoData[2].temp = 21.0f;
    c->MesoData[2].temp_f = 70.0f;
    const struct {
        int live;
        float temp;
    } cases[] = {{2, 21.0f}, {1, 0.0f}, {0, Missing_value}, {4, Missing_value},
                 {-1, Missing_value}, {Max_rows + 5, Missing_value}};
    for (const auto& k : cases) {
        c->Live_station_no = k.live;
        EXPECT_EQ(Live_station_temperature(*c).temp, k.temp) << k.live;
    }
    c->No_rows = 0;
    c->Live_station_no = 1;
    EXPECT_EQ(Live_station_temperature(*c).temp_f, Missing_value);
}

TEST(TrayRules, AlertIconByLevelAndAlarm) {
    const struct {
        int warning, alarm;
        const char* file;
    } cases[] = {{0, 0, nullptr}, {1, 0, "alert_green.ico"}, {2, 0, "alert_yellow.ico"},
                 {3, 0, "alert_amber.ico"}, {4, 0, "alert_red.ico"}, {2, 1, "alert_red.ico"},
                 {0, 1, "alert_red.ico"}, {5, 0, nullptr}, {-1, 0, nullptr}};
    for (const auto& c : cases) {
        const char* file = Alert_icon_file(c.warning, c.alarm);
        EXPECT_EQ(std::string(file ? file : "none"), std::string(c.file ? c.file : "none"))
            << c.warning << "/" << c.alarm;
    }
}

TEST(TrayRules, BlinksOnlyWhileTheRequestIsUp) {
    Tray_state state;
    state.Tray_flag = 1;
    EXPECT_EQ(Next_tray_phase(state), Tray_phase::Temperature);
    EXPECT_EQ(Next_tray_phase(state), Tray_phase::Alert);
    EXPECT_EQ(Next_tray_phase(state), Tray_phase::Temperature);
    EXPECT_EQ(state.Tray_blink_phase, 1);
    state.Tray_flag = 0;
    EXPECT_EQ(Next_tray_phase(state), Tray_phase::Temperature);  // phase 1, no request
    EXPECT_EQ(Next_tray_phase(state), Tray_phase::Temperature);
    EXPECT_EQ(state.Tray_blink_phase, 1);
}

TEST(TrayRules, TooltipAndMenuItems) {
    EXPECT_EQ(Tray_tooltip("10:15:00 AM", "Copper Mesa", "AZ", "Clear"),
              "10:15:00 AM Copper Mesa, AZ...Clear");
    const int views[] = {0, 20, 19, 18, 17, 16, 15, 14};
    for (int item = 1; item <= 11; ++item) {
        const int view = item >= 2 && item <= 8 ? views[item - 1] : 0;
        EXPECT_EQ(Tray_item_view(item), view) << item;
        if (view) {
            EXPECT_EQ(Tray_view_item(view), item);
        }
    }
    EXPECT_EQ(Tray_view_item(13), 0);
    EXPECT_EQ(Tray_view_item(21), 0);

    const Tray_menu_look shown = Tray_menu_on_open(true, 16);
    EXPECT_TRUE(shown.show_dimmed);
    EXPECT_FALSE(shown.hide_dimmed);
    EXPECT_EQ(shown.checked_item, 6);  // "View Maps"
    const Tray_menu_look hidden = Tray_menu_on_open(false, 99);
    EXPECT_FALSE(hidden.show_dimmed);
    EXPECT_TRUE(hidden.hide_dimmed);
    EXPECT_EQ(hidden.checked_item, 0);
}

TEST(TrayRules, WhatEachEventDoes) {
    using R = Tray_reaction;
    const Taskbar_event left = Taskbar_event::Left_click, right = Taskbar_event::Right_click,
                        closed = Taskbar_event::Menu_closed, other = Taskbar_event::Other;
    const struct {
        Taskbar_event event;
        int item;
        bool visible;
        R::Window window;
        int view;
        bool quit, clear, open_menu, close_menu;
    } cases[] = {
        {left, 0, false, R::Show_refreshed, 0, false, true, false, false},
        {left, 0, true, R::Hide, 0, false, true, false, false},
        {right, 0, true, R::Keep, 0, false, false, true, false},
        {other, 0, true, R::Keep, 0, false, false, false, false},  // double click, release
        {closed, 0, false, R::Keep, 0, false, false, false, true},  // dismissed
        {closed, 1, true, R::Keep, 0, true, false, false, true},
        {closed, 6, false, R::Show, 16, false, false, false, true},  // request kept
        {closed, 2, true, R::Show, 20, false, false, false, true},
        {closed, 8, false, R::Show, 14, false, false, false, true},
        {closed, 9, true, R::Hide, 0, false, true, false, true},
        {closed, 10, false, R::Show, 0, false, true, false, true},  // no refresh
        {closed, 11, true, R::Keep, 0, false, false, false, true},
        {closed, 12, true, R::Keep, 0, false, false, false, true},
    };
    for (const auto& c : cases) {
        const R r = TaskbarIcon_reaction(c.event, c.item, c.visible);
        SCOPED_TRACE(std::to_string(static_cast<int>(c.event)) + " item " + std::to_string(c.item));
        EXPECT_EQ(r.window, c.window);
        EXPECT_EQ(r.view, c.view);
        EXPECT_EQ(r.quit, c.quit);
        EXPECT_EQ(r.clear_request, c.clear);
        EXPECT_EQ(r.open_menu, c.open_menu);
        EXPECT_EQ(r.close_menu, c.close_menu);
    }
}

}  // namespace
