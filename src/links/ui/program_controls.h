#pragma once
// Control names of the program options panel.

namespace program_panel {
constexpr const char* Update_timer = "update_timer";  // QSpinBox, minutes 0 to 60
constexpr const char* Start_hidden = "start_hidden";  // QCheckBox
constexpr const char* Run_startup = "run_startup";    // QCheckBox
constexpr const char* Balloon_sw = "balloon_sw";      // QCheckBox
constexpr const char* Balloon_top = "balloon_top";    // QCheckBox
constexpr const char* Close = "close";                // QPushButton
}  // namespace program_panel

// The location settings panel's help button for its coordinate lock.
namespace settings_lock {
constexpr const char* Help = "lock_help";  // QToolButton
}
