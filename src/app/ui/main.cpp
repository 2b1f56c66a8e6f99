// Nimbrel: the weather at home, kept live.
#include <QApplication>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "app/ui/startup.h"
#include "base/heap_policy.h"
#include "base/popups.h"
#include "base/program_clock.h"
#include "base/startup_trace.h"
#include "links/command_line.h"
#include "links/print_feed.h"
#include "platform/desktop_palette.h"
#include "platform/qt_popups.h"

namespace {

bool Has_display() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform) return true;
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

// Options that answer and end at once, without a display. -1: none; the
// program starts.
int Answer_command_line(const Command_line& line) {
    switch (line.action) {
        case Command_line::Run: return -1;
        case Command_line::Help: std::fputs(Help_text().c_str(), stdout); return 0;
        case Command_line::Version: std::fputs(Version_text().c_str(), stdout); return 0;
        case Command_line::Bad: std::fprintf(stderr, "nimbrel: %s\n", line.error.c_str()); return 2;
        case Command_line::Print_feed: {
            const Printed_feed printed = Print_feed(line.file, Program_now());
            if (!printed.ok) {
                std::fprintf(stderr, "%s\n", printed.error.c_str());
                return 2;
            }
            std::fwrite(printed.json.data(), 1, printed.json.size(), stdout);
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    Startup_mark("main");
    Keep_large_blocks_returnable();
    // A test aid: NIMBREL_TIME_SCALE=N runs the program's clock and its tick
    // N times faster (1 to 1000; normally unset).
    Start_program_clock(std::getenv("NIMBREL_TIME_SCALE"));
    if (Program_time_scale() > 1) {
        const Program_clock_origin origin = Program_clock_started();
        std::fprintf(stderr, "nimbrel: the clock runs %d times faster from %lld (real %.3f)\n",
                     Program_time_scale(), static_cast<long long>(origin.start),
                     origin.real_start);
    }
    const int answered =
        Answer_command_line(Read_command_line(std::vector<std::string>(argv + 1, argv + argc)));
    if (answered >= 0) return answered;
    if (!Has_display()) {
        std::fprintf(stderr,
                     "nimbrel: no graphical display found (neither DISPLAY nor WAYLAND_DISPLAY "
                     "is set). Start Nimbrel from a desktop session.\n");
        return 2;
    }
    QApplication app(argc, argv);
    Startup_mark("application");
    QApplication::setApplicationName(QStringLiteral("Nimbrel"));
    QApplication::setDesktopFileName(QStringLiteral("org.nimbrel.Nimbrel"));
    QApplication::setQuitOnLastWindowClosed(false);
    Apply_palette_choice();
    // Feeds, settings and the CSV file use '.' for decimals whatever the
    // user's locale.
    std::setlocale(LC_NUMERIC, "C");

    Qt_popups popups;
    Set_popups(&popups);
    const int status = Nimbrel_main();
    Set_popups(nullptr);
    return status;
}
