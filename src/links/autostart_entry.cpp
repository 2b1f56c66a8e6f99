#include "links/autostart_entry.h"

#include "base/text_values.h"

namespace {

// One argument of an Exec key: inside double quotes '"', '`', '$' and '\'
// take a backslash; '%' is doubled (a lone one starts a field code). Then the
// value as a whole is escaped as a desktop-entry string, which doubles every
// backslash again.
std::string Quoted_exec_argument(std::string_view path) {
    std::string quoted = "\"";
    for (char c : path) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        if (c == '%') quoted += '%';
        quoted += c;
    }
    quoted += '"';
    std::string escaped;
    for (char c : quoted) {
        if (c == '\\') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

bool Writable_path(std::string_view path) {
    if (path.empty()) return false;
    for (char c : path)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    return true;
}

bool Is_true(std::string_view value) { return value == "true" || value == "1"; }

}  // namespace

std::string Autostart_entry_path(std::string_view xdg_config_home, std::string_view home) {
    std::string config;
    if (!xdg_config_home.empty() && xdg_config_home.front() == '/')
        config = std::string(xdg_config_home);
    else if (!home.empty() && home.front() == '/')
        config = std::string(home) + "/.config";
    else
        return {};
    while (config.size() > 1 && config.back() == '/') config.pop_back();
    return config + "/autostart/nimbrel.desktop";
}

std::string Autostart_entry_text(std::string_view program, bool on) {
    if (!Writable_path(program)) return {};
    std::string text =
        "[Desktop Entry]\n"
        "Type=Application\n"
        "Name=Nimbrel\n"
        "Comment=Local weather conditions, kept live\n"
        "Icon=nimbrel\n";
    text += "Exec=" + Quoted_exec_argument(program) + "\n";
    text += "Terminal=false\n";
    text += std::string("Hidden=") + (on ? "false" : "true") + "\n";
    text += std::string("X-GNOME-Autostart-enabled=") + (on ? "true" : "false") + "\n";
    return text;
}

Autostart_state Read_autostart_entry(std::string_view text) {
    bool in_entry = false, seen_entry = false;
    bool hidden = false, disabled = false, runs = false;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = Trim(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty() || line.front() == '#') continue;
        if (line.front() == '[') {
            in_entry = line == "[Desktop Entry]";
            seen_entry = seen_entry || in_entry;
            continue;
        }
        const std::size_t equals = line.find('=');
        if (!in_entry || equals == std::string_view::npos) continue;
        const std::string_view key = Trim(line.substr(0, equals));
        const std::string_view value = Trim(line.substr(equals + 1));
        if (key == "Exec") runs = !value.empty() && value != "\"\"";
        else if (key == "Hidden") hidden = Is_true(value);
        else if (key == "X-GNOME-Autostart-enabled") disabled = value == "false";
    }
    if (!seen_entry) return Autostart_state::Unknown;
    return runs && !hidden && !disabled ? Autostart_state::On : Autostart_state::Off;
}
