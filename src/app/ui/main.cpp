// Nimbrel: the weather at home, kept live.
#include <QApplication>
#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "app/ui/startup.h"
#include "base/popups.h"
#include "platform/qt_popups.h"

namespace {

bool Has_display() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform) return true;
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

}  // namespace

int main(int argc, char** argv) {
    if (!Has_display()) {
        std::fprintf(stderr,
                     "nimbrel: no graphical display found (neither DISPLAY nor WAYLAND_DISPLAY "
                     "is set). Start Nimbrel from a desktop session.\n");
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Nimbrel"));
    QApplication::setQuitOnLastWindowClosed(false);
    // Feeds, settings and the CSV file use '.' for decimals whatever the
    // user's locale.
    std::setlocale(LC_NUMERIC, "C");

    Qt_popups popups;
    Set_popups(&popups);
    const int status = Nimbrel_main();
    Set_popups(nullptr);
    return status;
}
