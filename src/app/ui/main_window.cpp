#include "app/ui/main_window.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include "app/ui/app_panels.h"
#include "app/ui/scheduler.h"
#include "app/ui/shell_state.h"
#include "app/ui/views.h"
#include "app/window_fit.h"
#include "base/startup_trace.h"
#include "display/ui/meso_table.h"
#include "feed/ui/location_commands.h"
#include "feed/ui/location_settings.h"
#include "feed/ui/settings_controls.h"
#include "links/ui/links.h"
#include "links/ui/program_controls.h"
#include "platform/panel_handles.h"
#include "platform/panels.h"
#include "platform/tray.h"
#include "store/ui/store.h"

namespace {

class Window_events : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != Panel_widget(Panels.PanelMenu)) return false;
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            Startup_mark("first paint");
        }
        if (event->type() == QEvent::Close) {
            if (!Shell_data.Quit) {
                event->ignore();
                Close_menu_callback(QEvent::Close);
                return true;
            }
        } else if (event->type() == QEvent::Resize) {
            Close_menu_callback(QEvent::Resize);
        }
        return false;
    }

private:
    bool painted_ = false;
};

// The settings window's own close box acts as its Close button.
class Settings_events : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close && watched == Panel_widget(Panels.PanelSettings)) {
            event->ignore();
            Close_settings();
            return true;
        }
        return false;
    }
};

bool in_resize = false;

}  // namespace

void Install_main_window_handlers() {
    QWidget* main = Panel_widget(Panels.PanelMenu);
    if (main) main->installEventFilter(new Window_events(main));
}

bool Close_menu_callback(int event) {
    if (event == QEvent::Close) {
        if (Tray_available()) {
            Hide_panels(0);
        } else if (QWidget* main = Panel_widget(Panels.PanelMenu)) {
            main->showMinimized();
        }
    } else if (event == QEvent::Resize) {
        Resize_panel();
    }
    return false;
}

void Hide_panels(int show) {
    QWidget* main = Panel_widget(Panels.PanelMenu);
    if (!main) return;
    if (show) {
        Refresh_all();
        main->showNormal();
        main->raise();
        main->activateWindow();
    } else {
        main->hide();
    }
}

void Show_window_on_request() {
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
        QTimer::singleShot(200, [] { Show_window_on_request(); });
        return;
    }
    if (!Shell_data.Quit) Hide_panels(1);
}

void Resize_panel() {
    auto* main = qobject_cast<QMainWindow*>(Panel_widget(Panels.PanelMenu));
    if (!main || in_resize) return;
    in_resize = true;
    const bool stations_view = Shell_data.Menu == View_net;
    const int table_height = stations_view ? Stations_table_height() : 0;
    const Window_fit fit = Fit_window(main->height(), main->width(), stations_view, table_height);
    if (fit.height != main->height() || fit.width != main->width())
        main->resize(fit.width, fit.height);

    auto* scroll = qobject_cast<QScrollArea*>(main->centralWidget());
    if (scroll && scroll->widget()) {
        if (stations_view && Panel_widget(Panels.PanelNet)) {
            QWidget* net = Panel_widget(Panels.PanelNet);
            net->resize(net->width(), table_height);
        }
        const int area =
            stations_view
                ? std::max(View_area_height, table_height + Table_header_allowance - Chrome_height)
                : View_area_height;
        scroll->widget()->resize(Max_window_width, area);
        scroll->setHorizontalScrollBarPolicy(fit.horizontal_bar ? Qt::ScrollBarAlwaysOn
                                                                : Qt::ScrollBarAlwaysOff);
        scroll->setVerticalScrollBarPolicy(fit.vertical_bar ? Qt::ScrollBarAlwaysOn
                                                            : Qt::ScrollBarAlwaysOff);
        if (fit.reset_vertical) scroll->verticalScrollBar()->setValue(0);
        if (fit.reset_horizontal) scroll->horizontalScrollBar()->setValue(0);
    }
    in_resize = false;
}

void Quit_program_callback() {
    Hide_panels(0);
    Save_active_panels();
    End_main_loop();
}

void End_main_loop() {
    Shell_data.Quit = 1;
    if (auto* dispatcher = QAbstractEventDispatcher::instance()) dispatcher->wakeUp();
}

void Quit_program() { Quit_program_callback(); }

void Show_status_note(const QString& text) {
    QWidget* strip = Panel_widget(Panels.PanelStatus);
    auto* label = strip ? strip->findChild<QLabel*>(status_panel::Status_text) : nullptr;
    if (!label) return;
    label->setText(text);
    label->setToolTip(text);
}

void Connect_settings_panel() {
    QWidget* panel = Panel_widget(Panels.PanelSettings);
    if (!panel) return;
    panel->installEventFilter(new Settings_events(panel));
    if (auto* apply = panel->findChild<QPushButton*>(settings_panel::Apply))
        QObject::connect(apply, &QPushButton::clicked, [] {
            Location_callback();
            Update_link_buttons();
        });
    if (auto* close = panel->findChild<QPushButton*>(settings_panel::Close))
        QObject::connect(close, &QPushButton::clicked, [] {
            Close_settings();
            Update_link_buttons();
        });
    if (auto* help = panel->findChild<QToolButton*>(settings_lock::Help))
        QObject::connect(help, &QToolButton::clicked,
                         [] { Lock_help(Panels.PanelSettings, settings_lock::Help); });
    Connect_location_settings_fields();
}
