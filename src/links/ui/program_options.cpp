/*
 * Keeps the program options in step between the Options global, the controls of the options panel
 * and the autostart entry on disk. Recall_program_panel loads the panel, connects its buttons,
 * restores the saved state and then calls Get_program, which copies the controls into Options.
 * Closing must read the controls, save the panel and discard it in that order, as the later steps
 * need what the earlier ones leave. The start-at-logon switch stands apart: it is written to disk
 * at the click and read back from there.
 */
#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QSaveFile>
#include <QString>
#include <QWidget>
#include <cstdlib>

#include "base/shell.h"
#include "links/autostart_entry.h"
#include "links/refresh_interval.h"
#include "links/ui/links.h"
#include "links/ui/program_controls.h"
#include "platform/controls.h"
#include "platform/panels.h"
#include "store/settings_index.h"
#include "store/ui/saved_panels.h"
#include "tray/ui/balloon.h"

Program_options Options;

namespace {

QString Autostart_path() {
    // getenv gives null for an unset variable, and a std::string must not be built from null, so
    // both are turned into "" below.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    return QString::fromStdString(Autostart_entry_path(config ? config : "", home ? home : ""));
}

// The running program's real path: links resolved, so the entry keeps
// working from wherever the program was started.
std::string Program_path() {
    const QString path = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    return path.toStdString();
}

// The autostart entry as it is now; Unknown when it is missing or unreadable.
Autostart_state Read_autostart() {
    QFile file(Autostart_path());
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly)) return Autostart_state::Unknown;
    // The read is capped at 64 KiB, so an outsized file cannot take up unbounded memory.
    const QByteArray text = file.read(64 * 1024);
    return Read_autostart_entry(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}

// Writes the entry whole (its folder created first); a failure leaves the old
// entry, and the next reading of the options shows what the entry says.
bool Write_autostart(bool on) {
    const QString path = Autostart_path();
    const std::string text = Autostart_entry_text(Program_path(), on);
    // Without a path or an entry text nothing on disk is touched, not even the folder.
    if (path.isEmpty() || text.empty()) return false;
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    // QSaveFile writes to a temporary file and replaces the old entry only in commit(). It also
    // remembers a failed write, so the result of commit() covers the write before it.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(text.data(), static_cast<qint64>(text.size()));
    return file.commit();
}

// Closing discards the panel that holds the clicked button, so the call is queued until the click
// handler has returned. The panel is the context object: if it is destroyed first, Qt drops the
// queued call.
void Close_later(QWidget* panel) {
    QMetaObject::invokeMethod(panel, [] { Close_program(Options.PanelProgram,
                                                        program_panel::Close); },
                              Qt::QueuedConnection);
}

// Clicks only: a value restored from the settings file runs no handler.
void On_click(int panel, const char* name, void (*handler)(int, const char*)) {
    auto* button = qobject_cast<QAbstractButton*>(Ctrl(panel, name));
    if (!button) return;
    // The handler keeps `name` as a bare pointer, so callers must pass text that outlives the
    // button, as the program_panel constants do.
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [panel, name, handler] { handler(panel, name); });
}

void Connect_program_panel(int panel) {
    QWidget* w = Panel_widget(panel);
    if (!w) return;
    Close_box_runs(panel, [] { Close_program(Options.PanelProgram, program_panel::Close); });
    On_click(panel, program_panel::Run_startup, [](int p, const char* c) { Lauch_startup(p, c); });
    On_click(panel, program_panel::Balloon_sw, [](int p, const char* c) { Balloon_dim(p, c); });
    On_click(panel, program_panel::Balloon_top, [](int p, const char* c) { Balloon_dim(p, c); });
    if (auto* close = qobject_cast<QAbstractButton*>(Ctrl(panel, program_panel::Close)))
        QObject::connect(close, &QAbstractButton::clicked, w, [w] { Close_later(w); });
}

}  // namespace

int Recall_program_panel() {
    // A handle below 1 means the panel is not loaded. The buttons are connected only in this
    // branch, because connecting them again on a later recall would run each handler twice per
    // click.
    if (Options.PanelProgram < 1) {
        Options.PanelProgram = LoadPanel(0, QStringLiteral("program"));
        if (Options.PanelProgram < 1) return Options.PanelProgram;
        Connect_program_panel(Options.PanelProgram);
    }
    // The saved state has to be in the controls before Get_program reads them. Its result is kept
    // for the caller, and the options are read whatever it is.
    const int result = Recall_panel(Options.PanelProgram, Index_program);
    Get_program();
    return result;
}

// The handle is replaced by what DiscardPanel returns, so later checks do not see the old one.
void Discard_program_panel() { Options.PanelProgram = DiscardPanel(Options.PanelProgram); }

// An options window already open is only brought forward: reading the saved
// options again would throw away what the user is changing in it.
void Program_menu() {
    if (Options.PanelProgram < 1 || !Panel_widget(Options.PanelProgram)) Recall_program_panel();
    DisplayPanel(Options.PanelProgram);
}

void Get_program() {
    // Without a live panel there are no controls to read, and Options keeps its values.
    if (Options.PanelProgram < 1 || !Panel_widget(Options.PanelProgram)) return;
    const Autostart_state entry = Read_autostart();
    // The entry on disk wins over the restored check box. When its state is Unknown, neither the
    // box nor Run_startup changes; the box is not read here.
    if (entry != Autostart_state::Unknown) {
        Options.Run_startup = entry == Autostart_state::On ? 1 : 0;
        SetCtrlVal(Options.PanelProgram, program_panel::Run_startup, Options.Run_startup);
    }
    Options.Update_timer = Clamp_update_timer(GetCtrlInt(Options.PanelProgram,
                                                         program_panel::Update_timer));
    // The bounded value goes back into the control, so the panel shows and saves what is in use: a
    // restored 90 becomes 60 in both places.
    SetCtrlVal(Options.PanelProgram, program_panel::Update_timer, Options.Update_timer);
    Options.Start_hidden = GetCtrlInt(Options.PanelProgram, program_panel::Start_hidden) ? 1 : 0;
    Options.Balloon_sw = GetCtrlInt(Options.PanelProgram, program_panel::Balloon_sw) ? 1 : 0;
    // Dimming does not clear the on-top switch: its value is still read below, so the choice
    // survives while the balloon is off.
    Set_ctrl_dimmed(Options.PanelProgram, program_panel::Balloon_top, Options.Balloon_sw == 0);
    Options.Balloon_top = GetCtrlInt(Options.PanelProgram, program_panel::Balloon_top) ? 1 : 0;
    Apply_balloon_options(Options.Balloon_sw, Options.Balloon_top);
}

void Save_program_panel() { Save_panel(Options.PanelProgram, Index_program); }

int Close_program(int, const char*) {
    // A second close, such as a queued click after the close box has already run, ends here, so a
    // discarded panel is not saved.
    if (Options.PanelProgram < 1 || !Panel_widget(Options.PanelProgram)) return 0;
    Get_program();
    Save_program_panel();
    Discard_program_panel();
    return 0;
}

int Balloon_dim(int, const char*) {
    // Reads all the options again, not just the balloon switches, so an interval edited in the
    // open panel takes effect here too.
    Get_program();
    Shell().Refresh_all();
    return 0;
}

int Lauch_startup(int panel, const char* control) {
    Options.Run_startup = GetCtrlInt(panel, control) ? 1 : 0;
    // This is the one place that writes the entry; closing the panel saves the check box but
    // leaves the entry alone.
    Write_autostart(Options.Run_startup == 1);
    return 0;
}
