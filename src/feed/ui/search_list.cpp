/*
 * Shows the places found by a search in a list window and acts on the user's choice.
 * Generate_list_data loads the window, or reuses an open one, and fills it from metar.txt.
 * Close_list reads that file again to look up the chosen position, updates the settings panel and
 * may request a download; Cancel_list returns to the home location. Panels.PanelList is the state
 * they share, above 0 while the window is open. The file must not change while the list is up, or
 * a position could mean another place.
 */
#include "feed/ui/search_list.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeySequence>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>

#include "base/data_dirs.h"
#include "base/shell.h"
#include "feed/feed_lines.h"
#include "feed/records.h"
#include "feed/search_list.h"
#include "feed/ui/list_controls.h"
#include "feed/ui/location_commands.h"
#include "feed/ui/settings_controls.h"
#include "platform/controls.h"
#include "platform/panel_handles.h"
#include "platform/panels.h"


namespace {

std::string List_file() { return Join_path(Dirs.Directory_data.str(), "metar.txt"); }

// Commands run from the event loop, after the click or key that asked for
// them has finished with the window they discard.
void Later(void (*command)()) {
    // The application object is the receiver, so the call still runs if the window that asked for
    // it is gone by then.
    QMetaObject::invokeMethod(QCoreApplication::instance(), command, Qt::QueuedConnection);
}

// The window's own close box cancels, so the list can never be left hidden
// but open (which would keep the tick asleep).
class List_window_events : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close && watched == Panel_widget(Panels.PanelList)) {
            // Ignoring the event and returning true keep the window in place until the queued
            // Cancel_list discards it.
            event->ignore();
            Later(Cancel_list);
            return true;
        }
        return false;
    }
};

void Connect_list_window() {
    QWidget* window = Panel_widget(Panels.PanelList);
    if (!window) return;
    // The filter, like the shortcut below, is a child of the window and is deleted with it.
    window->installEventFilter(new List_window_events(window));
    if (auto* choose = window->findChild<QPushButton*>(list_panel::Choose))
        QObject::connect(choose, &QPushButton::clicked, [] { Later(Close_list); });
    if (auto* cancel = window->findChild<QPushButton*>(list_panel::Cancel))
        QObject::connect(cancel, &QPushButton::clicked, [] { Later(Cancel_list); });
    if (auto* places = window->findChild<QListWidget*>(list_panel::Places))
        QObject::connect(places, &QListWidget::itemActivated, [] { Later(Close_list); });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    QObject::connect(escape, &QShortcut::activated, [] { Later(Cancel_list); });
}

void Show_field(const Shown_field& shown) {
    const char* name = settings_panel::City;
    switch (shown.field) {
        case Location_field::City: name = settings_panel::City; break;
        case Location_field::State: name = settings_panel::State; break;
        case Location_field::Zip: name = settings_panel::Zip; break;
        case Location_field::International: name = settings_panel::International; break;
    }
    SetCtrlVal(Panels.PanelSettings, name, std::string_view(shown.text));
}

}  // namespace

bool Search_list_open() { return Panels.PanelList > 0; }

void Generate_list_data() {
    if (Panels.PanelList < 1) {
        Panels.PanelList = LoadPanel(0, QStringLiteral("list"));
        if (Panels.PanelList < 1) {
            // A failed load is stored as 0, so Search_list_open reports false and the next call
            // tries again.
            Panels.PanelList = 0;
            return;
        }
        // Only a newly loaded window is wired; wiring it again on a refill would queue each
        // command twice per click.
        Connect_list_window();
    }
    ClearListCtrl(Panels.PanelList, list_panel::Places);
    // Choose stays dimmed until there is an entry to take. If the file cannot be opened or holds
    // no places, the window stays up empty and can only be cancelled.
    Set_ctrl_dimmed(Panels.PanelList, list_panel::Choose, true);
    DisplayPanel(Panels.PanelList);

    Feed_file_lines lines(List_file().c_str());
    if (!lines.Is_open()) return;
    const std::vector<List_entry> entries = Read_list_entries(lines);
    if (auto* places = qobject_cast<QListWidget*>(Ctrl(Panels.PanelList, list_panel::Places))) {
        places->setUpdatesEnabled(false);
        for (const List_entry& e : entries)
            InsertListItem(Panels.PanelList, list_panel::Places, -1, e.text, e.value);
        places->setUpdatesEnabled(true);
    }
    if (!entries.empty()) {
        SetCtrlIndex(Panels.PanelList, list_panel::Places, 0);
        Set_ctrl_dimmed(Panels.PanelList, list_panel::Choose, false);
    }
}

void Close_list() {
    // Commands arrive through the event queue, so one may run after the window has been discarded;
    // it stops here and leaves the flags alone.
    if (Panels.PanelList < 1) return;
    Flags.Search_location_flag = 0;
    // The selection has to be read before the panel is discarded. No selection becomes -1, which
    // ends the command once the window is closed.
    const int index = GetCtrlIndex(Panels.PanelList, list_panel::Places);
    const int place =
        index < 0 ? -1 : GetValueFromIndex(Panels.PanelList, list_panel::Places, index).toInt();
    Panels.PanelList = DiscardPanel(Panels.PanelList);

    Feed_file_lines lines(List_file().c_str());
    if (!lines.Is_open() || place < 0) return;
    const List_choice choice = Take_list_place(lines, place);
    for (const Shown_field& shown : choice.shown) Show_field(shown);
    if (choice.request_download) Shell().Update_metar();
}

void Cancel_list() {
    if (Panels.PanelList < 1) return;
    Panels.PanelList = DiscardPanel(Panels.PanelList);
    Flags.Find_location_flag = 0;
    // With this flag already 0, Go_home_function skips Drop_home_download and just restores the
    // home location.
    Flags.Search_location_flag = 0;
    Go_home_function();
}
