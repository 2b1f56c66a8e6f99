#include "links/command_line.h"

const char* const Program_version = "1.00";

namespace {

Command_line Bad(std::string error) {
    Command_line line;
    line.action = Command_line::Bad;
    line.error = std::move(error) + " (see nimbrel --help)";
    return line;
}

bool Starts_with(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

Command_line Read_command_line(const std::vector<std::string>& arguments) {
    Command_line line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        Command_line::Action action = Command_line::Run;
        std::string file;
        if (arg == "--help" || arg == "-h") {
            action = Command_line::Help;
        } else if (arg == "--version") {
            action = Command_line::Version;
        } else if (arg == "--print-feed") {
            if (i + 1 >= arguments.size()) return Bad("--print-feed needs the file to read");
            action = Command_line::Print_feed;
            file = arguments[++i];
        } else if (Starts_with(arg, "--print-feed=")) {
            action = Command_line::Print_feed;
            file = arg.substr(13);
        } else if (Starts_with(arg, "--")) {
            return Bad("unknown option " + arg);
        } else {
            continue;  // the toolkit's ("-platform offscreen", "-display :1", ...)
        }
        if (action == Command_line::Print_feed && file.empty())
            return Bad("--print-feed needs the file to read");
        if (line.action != Command_line::Run && line.action != action)
            return Bad("give one of --help, --version and --print-feed");
        line.action = action;
        line.file = file;
    }
    return line;
}

std::string Help_text() {
    return "Usage: nimbrel [OPTION]\n"
           "Nimbrel keeps the weather at your home location on your desktop: live conditions,\n"
           "nearby stations, forecast, advisories, maps and radar.\n"
           "\n"
           "With no option it opens its window (or only its tray icon when set to start\n"
           "hidden). When Nimbrel already runs with the same data folder, that copy shows its\n"
           "window instead and this start ends.\n"
           "\n"
           "Options:\n"
           "  --help             show this help and exit\n"
           "  --version          show the version and exit\n"
           "  --print-feed FILE  read a saved home feed (such as metar.txt in the data folder)\n"
           "                     and print its location, conditions, forecast, almanac and\n"
           "                     nearby stations as JSON; exit status 2 when FILE cannot be read\n"
           "\n"
           "Environment: NIMBREL_DATA_DIR (settings and downloads), NIMBREL_FEED_SERVER and the\n"
           "other NIMBREL_*_SERVER variables (the servers in nimbrel.conf), NIMBREL_PROGRAM_DIR\n"
           "(the folder holding menu.uir, icons, sounds and nimbrel.conf).\n";
}

std::string Version_text() { return std::string("Nimbrel ") + Program_version + "\n"; }
