#include "alerts/advisory_indicator.h"

const char* Warning_icon_file(int level) {
    switch (level) {
        case 1:
            return "alert_green.ico";
        case 2:
            return "alert_yellow.ico";
        case 3:
            return "alert_amber.ico";
        case 4:
            return "alert_red.ico";
        default:
            return "alert_gray.ico";
    }
}

void Warning_tray_request(int level, int& last_level, bool window_shown, int alarm_flag,
                          int& tray_flag) {
    if (level == last_level) return;
    const bool keep_alarm = alarm_flag && tray_flag;
    tray_flag = (level != 0 && !window_shown) || keep_alarm ? 1 : 0;
    last_level = level;
}
