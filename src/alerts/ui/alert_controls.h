#pragma once
// Control names of the alarms panel, the local advisories panel, the US
// advisories panel and the status strip's advisory and alarm parts.
#include <string>

namespace alarm_panel {
// Slot i (1 to 8) of a row: "<prefix>_<i>".
constexpr const char* Led = "alarm_led";          // QLabel, lit while the slot fires
constexpr const char* Parameter = "alarm_param";  // QComboBox: Off, Wind Speed, ...
constexpr const char* Scope = "alarm_scope";      // QComboBox: 0 live station, 1 all
constexpr const char* Min = "alarm_min";          // QDoubleSpinBox
constexpr const char* Max = "alarm_max";          // QDoubleSpinBox
constexpr const char* File = "alarm_file";        // QLineEdit
constexpr const char* Browse = "alarm_browse";    // QToolButton
// Advisory level i (1 to 4).
constexpr const char* Advisory_on = "advisory_on";          // QCheckBox
constexpr const char* Advisory_file = "advisory_file";      // QLineEdit
constexpr const char* Advisory_browse = "advisory_browse";  // QToolButton
constexpr const char* Advisory_test = "advisory_test";      // QPushButton
constexpr const char* Interval = "alarm_interval";          // QSpinBox, minutes
constexpr const char* Notify = "alarm_notify";              // QCheckBox
}  // namespace alarm_panel

namespace warning_panel {
constexpr const char* Text = "warning_text";  // QPlainTextEdit
}

namespace alert_panel {
constexpr const char* Severe_map = "severe_map";  // QComboBox, values 0 to 4
}

// Shared with the shell's status strip and image view.
namespace status_strip {
constexpr const char* Warning_picture = "warning_picture";
constexpr const char* Alarm_picture = "alarm_picture";
constexpr const char* Warning_text = "warning_text";
constexpr const char* Alarm_text = "alarm_text";
}  // namespace status_strip
namespace webmap_panel {
constexpr const char* Browser = "browser";
}

// "<prefix>_<i>".
inline std::string Slot_ctrl(const char* prefix, int i) {
    return std::string(prefix) + "_" + std::to_string(i);
}
