#pragma once
// Starting at logon: a per-user freedesktop autostart entry,
// "$XDG_CONFIG_HOME/autostart/nimbrel.desktop" ("~/.config/autostart" when
// XDG_CONFIG_HOME is unset or not absolute).
//
// Switching on writes an entry that runs the program's real path; switching
// off keeps the entry but marks it hidden. Reading it back: an entry that is
// not hidden and runs something is on; a hidden one, or one that runs
// nothing, is off.
#include <string>
#include <string_view>

// The entry's path; "" when neither folder is known.
std::string Autostart_entry_path(std::string_view xdg_config_home, std::string_view home);

// The entry's whole text for `program` (an absolute path). The path is quoted
// as the Desktop Entry rules require, so blanks, quotes, "$", "`", "\" and
// "%" in it stay part of the one file name. "" when the path cannot be
// written in an entry (empty, or holding a line break or another control
// byte).
std::string Autostart_entry_text(std::string_view program, bool on);

enum class Autostart_state {
    Unknown,  // not an entry: the switch keeps what it had
    On,
    Off,
};

// Reads an entry's text: On when its [Desktop Entry] group runs something and
// is neither hidden nor disabled, Off otherwise; Unknown when there is no
// such group.
Autostart_state Read_autostart_entry(std::string_view text);
