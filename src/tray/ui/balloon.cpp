/*
 * Loads, places, restyles and discards the balloon window, with Panels.PanelBalloon as the one
 * record of whether it is loaded (above 0). An event filter on the window turns clicks and focus
 * changes into Balloon_callback calls, which add or remove the title bar through
 * Set_balloon_flags. Changing the flags raises window events itself, so two file-level switches
 * keep those from coming back as user actions. The position travels through the panel's Top and
 * Left controls, which are saved and recalled with the rest of its state.
 */
#include "tray/ui/balloon.h"

#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include "alerts/ui/alerts.h"
#include "base/data_dirs.h"
#include "base/shell.h"
#include "platform/controls.h"
#include "platform/panel_handles.h"
#include "platform/panel_state.h"
#include "platform/panels.h"
#include "tray/balloon_controls.h"

namespace {

constexpr int Balloon_state_index = 16;
// Kept outside the window because Balloon_flags builds the whole set anew each time; a title bar
// change would otherwise lose the setting.
bool stays_on_top = false;
// Re-creating the window with new flags hides it and shows it again, which
// sends focus events of its own: they are not the user's, so they are dropped
// while the flags change and until the re-shown window is active again.
bool changing_flags = false;
bool awaiting_activation = false;

QString Settings_path() { return QString::fromStdString(Settings_file()); }

Qt::WindowFlags Balloon_flags(bool title_bar) {
    Qt::WindowFlags flags = Qt::Tool;
    if (!title_bar) flags |= Qt::FramelessWindowHint;
    if (stays_on_top) flags |= Qt::WindowStaysOnTopHint;
    return flags;
}

// New window flags re-create the window; the client area (the body) is put
// back where it was, whatever height the desktop gives the title bar.
void Set_balloon_flags(QWidget* w, bool title_bar) {
    // geometry() leaves out the window frame, so the same rectangle fits with and without a title
    // bar. Both values are read first because setWindowFlags hides the window.
    const QRect body = w->geometry();
    const bool shown = w->isVisible();
    changing_flags = true;
    w->setWindowFlags(Balloon_flags(title_bar));
    w->setGeometry(body);
    if (shown) w->show();
    // Gaining the title bar follows a click, so the window must be active again for a later loss
    // of focus to be noticed. Losing it follows a loss of focus, and activating then would take
    // the focus back from the user.
    if (shown && title_bar) {
        w->activateWindow();
        awaiting_activation = true;
    }
    changing_flags = false;
}

// Turns the window's own clicks and focus changes into the balloon's handler
// calls.
class Balloon_events : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Covers events delivered during the flag change itself; awaiting_activation covers a
        // deactivation that arrives after Set_balloon_flags has returned.
        if (changing_flags) return QObject::eventFilter(watched, event);
        switch (event->type()) {
            case QEvent::WindowActivate:
                awaiting_activation = false;
                break;
            case QEvent::MouseButtonPress:
                if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                    Balloon_callback(Panels.PanelBalloon, Balloon_left_click);
                break;
            case QEvent::WindowDeactivate:
                if (!awaiting_activation) Balloon_callback(Panels.PanelBalloon, Balloon_lost_focus);
                break;
            default:
                break;
        }
        return QObject::eventFilter(watched, event);
    }
};

void Show_alert_texts() {
    SetCtrlVal(Panels.PanelBalloon, balloon::Advisory, Alerts.Warning_description.view());
    SetCtrlVal(Panels.PanelBalloon, balloon::Alarm, Alerts.Alarm_message.view());
}

}  // namespace

int Recall_balloon_panel() {
    if (Panels.PanelBalloon <= 0) {
        const int panel = LoadPanel(0, "balloon");
        if (panel <= 0) return panel;
        Panels.PanelBalloon = panel;
        QWidget* w = Panel_widget(Panels.PanelBalloon);
        // Set before the filter is installed, so this first flag change cannot reach the handler.
        w->setWindowFlags(Balloon_flags(false));
        // The window owns the filter, which is deleted together with it.
        w->installEventFilter(new Balloon_events(w));
        Close_box_runs(Panels.PanelBalloon,
                       [] { Balloon_callback(Panels.PanelBalloon, Balloon_close); });
    }
    const int result = RecallPanelState(Panels.PanelBalloon, Settings_path(), Balloon_state_index);
    // Needs the Top and Left controls, so it comes after the recall that restores them.
    Get_balloon_settings();
    Show_alert_texts();
    return result;
}

int Save_balloon_panel() {
    QWidget* w = Panel_widget(Panels.PanelBalloon);
    if (!w || Shell().Quitting()) return -1;
    // The controls are refreshed from the window first, since SavePanelState is what carries them
    // to the settings file.
    SetCtrlVal(Panels.PanelBalloon, balloon::Top, w->geometry().y());
    SetCtrlVal(Panels.PanelBalloon, balloon::Left, w->geometry().x());
    return SavePanelState(Panels.PanelBalloon, Settings_path(), Balloon_state_index);
}

void Get_balloon_settings() {
    QWidget* w = Panel_widget(Panels.PanelBalloon);
    if (!w) return;
    const int top = GetCtrlInt(Panels.PanelBalloon, balloon::Top);
    const int left = GetCtrlInt(Panels.PanelBalloon, balloon::Left);
    // Both zero counts as no saved position; top 0 with left 300 is still restored.
    if (top == 0 && left == 0) return;
    w->setGeometry(QRect(left, top, w->width(), w->height()));
}

void Apply_balloon_options(int balloon_sw, int balloon_top) {
    if (!balloon_sw) {
        if (Panels.PanelBalloon > 0) {
            Save_balloon_panel();
            Panels.PanelBalloon = DiscardPanel(Panels.PanelBalloon);
        }
        return;
    }
    if (Panels.PanelBalloon <= 0) Recall_balloon_panel();
    QWidget* w = Panel_widget(Panels.PanelBalloon);
    if (!w) return;
    // Has to be set before Set_balloon_flags, which reads it through Balloon_flags. Passing the
    // present title bar state there changes the stacking without adding or removing the bar.
    stays_on_top = balloon_top != 0;
    Set_balloon_flags(w, Balloon_title_bar_shown());
    DisplayPanel(Panels.PanelBalloon);
}

bool Balloon_title_bar_shown() {
    const QWidget* w = Panel_widget(Panels.PanelBalloon);
    return w && !(w->windowFlags() & Qt::FramelessWindowHint);
}

int Balloon_callback(int panel, int event) {
    QWidget* w = Panel_widget(panel);
    if (!w || panel != Panels.PanelBalloon) return 0;
    // The window's own flags are the record of the title bar, so a second click while it is shown
    // does not re-create the window.
    const bool title_bar = Balloon_title_bar_shown();
    switch (event) {
        case Balloon_left_click:
            if (!title_bar) Set_balloon_flags(w, true);
            break;
        case Balloon_lost_focus:
            Save_balloon_panel();
            if (title_bar) Set_balloon_flags(w, false);
            break;
        case Balloon_close:
            // Saved while the window still exists, since the position is read from it.
            Save_balloon_panel();
            Panels.PanelBalloon = DiscardPanel(Panels.PanelBalloon);
            break;
        default:
            break;
    }
    return 0;
}
