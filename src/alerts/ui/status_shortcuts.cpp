/*
 * Makes a left click on a status strip picture trigger the main window's matching menu action.
 * Connect_status_shortcuts puts an event filter on the pictures, and the filter looks the action
 * up at the click, so picture and menu item run the same action.
 */
#include "alerts/ui/status_shortcuts.h"

#include <QAction>
#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QWidget>

#include "alerts/ui/alert_controls.h"
#include "platform/controls.h"
#include "platform/panel_handles.h"
#include "platform/panels.h"

namespace {

// The View menu's items of the two views (their object names in the main
// window's form).
constexpr const char* Advisories_item = "action_warning";
constexpr const char* Alarms_item = "action_alarm";

class Click_opens : public QObject {
public:
    // The picture is the parent and deletes the filter with itself. Only the pointer to the item
    // name is kept, so the text must outlive the filter.
    Click_opens(QWidget* picture, const char* menu_item) : QObject(picture), item_(menu_item) {
        picture->installEventFilter(this);
        picture->setCursor(Qt::PointingHandCursor);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonRelease) return false;
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
        QWidget* window = Panel_widget(Panels.PanelMenu);
        if (auto* action = window ? window->findChild<QAction*>(item_) : nullptr) action->trigger();
        // The left release is consumed even when no action was found.
        return true;
    }

private:
    const char* item_;
};

}  // namespace

void Connect_status_shortcuts() {
    // A filter among the picture's children means an earlier call already connected it.
    if (QWidget* w = Ctrl(Panels.PanelStatus, status_strip::Warning_picture))
        if (!w->findChild<Click_opens*>()) new Click_opens(w, Advisories_item);
    if (QWidget* w = Ctrl(Panels.PanelStatus, status_strip::Alarm_picture))
        if (!w->findChild<Click_opens*>()) new Click_opens(w, Alarms_item);
}
