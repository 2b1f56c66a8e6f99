#include "platform/tray.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>
#include <memory>

#include "platform/controls.h"
#include "platform/icon_files.h"

namespace {

struct Tray {
    std::unique_ptr<QSystemTrayIcon> icon;
    std::unique_ptr<QMenu> menu;
    Tray_callback callback;
};

Tray tray;
constexpr int Tray_handle = 1;

Tray* Find(int handle) { return handle == Tray_handle && tray.icon ? &tray : nullptr; }

}  // namespace

bool Tray_available() { return QSystemTrayIcon::isSystemTrayAvailable(); }

int InstallSysTrayIcon(const std::string& icon_file, const std::string& tooltip,
                       Tray_callback callback) {
    tray.icon = std::make_unique<QSystemTrayIcon>();
    tray.callback = std::move(callback);
    Set_tray_icon_image(Tray_handle, icon_file);
    Set_tray_icon_tooltip(Tray_handle, tooltip);
    QObject::connect(tray.icon.get(), &QSystemTrayIcon::activated,
                     [](QSystemTrayIcon::ActivationReason reason) {
                         if (!tray.callback) return;
                         if (reason == QSystemTrayIcon::Trigger)
                             tray.callback(Tray_event::Left_click, 0);
                         else if (reason == QSystemTrayIcon::DoubleClick)
                             tray.callback(Tray_event::Double_click, 0);
                     });
    if (Tray_available()) tray.icon->show();
    return Tray_handle;
}

void Set_tray_icon_image(int handle, const std::string& icon_file) {
    Tray* t = Find(handle);
    if (!t) return;
    const QIcon icon = Icon_from_file(icon_file);
    if (!icon.isNull() && !icon.availableSizes().isEmpty()) t->icon->setIcon(icon);
}

void Set_tray_icon_picture(int handle, const QIcon& picture) {
    Tray* t = Find(handle);
    if (t && !picture.isNull()) t->icon->setIcon(picture);
}

void Set_tray_icon_tooltip(int handle, const std::string& tooltip) {
    if (Tray* t = Find(handle)) t->icon->setToolTip(From_bytes(tooltip));
}

std::string Tray_icon_tooltip(int handle) {
    Tray* t = Find(handle);
    return t ? To_bytes(t->icon->toolTip()) : std::string();
}

void AttachTrayIconMenu(int handle) {
    Tray* t = Find(handle);
    if (!t || t->menu) return;
    t->menu = std::make_unique<QMenu>();
    QObject::connect(t->menu.get(), &QMenu::aboutToShow, [] {
        if (tray.callback) tray.callback(Tray_event::Right_click, 0);
    });
    QObject::connect(t->menu.get(), &QMenu::aboutToHide, [] {
        if (tray.callback) tray.callback(Tray_event::Menu_closed, 0);
    });
    t->icon->setContextMenu(t->menu.get());
}

int InsertTrayIconMenuItem(int handle, const std::string& text) {
    Tray* t = Find(handle);
    if (!t || !t->menu) return -1;
    QAction* action = t->menu->addAction(From_bytes(text));
    const int index = static_cast<int>(t->menu->actions().size());
    QObject::connect(action, &QAction::triggered, [index] {
        if (tray.callback) tray.callback(Tray_event::Menu_item, index);
    });
    return index;
}

namespace {

QAction* Item(int handle, int item) {
    Tray* t = Find(handle);
    if (!t || !t->menu || item < 1 || item > t->menu->actions().size()) return nullptr;
    return t->menu->actions().at(item - 1);
}

}  // namespace

void Set_tray_menu_item_dimmed(int handle, int item, bool dimmed) {
    if (QAction* a = Item(handle, item)) a->setEnabled(!dimmed);
}

void Set_tray_menu_item_checked(int handle, int item, bool checked) {
    QAction* a = Item(handle, item);
    if (!a) return;
    a->setCheckable(true);
    a->setChecked(checked);
}

bool Tray_menu_item_dimmed(int handle, int item) {
    QAction* a = Item(handle, item);
    return a && !a->isEnabled();
}

bool Tray_menu_item_checked(int handle, int item) {
    QAction* a = Item(handle, item);
    return a && a->isChecked();
}

void Set_tray_menu_visible(int handle, bool visible) {
    Tray* t = Find(handle);
    if (t && t->menu && !visible && t->menu->isVisible()) t->menu->hide();
}

QSystemTrayIcon* Tray_icon_object(int handle) {
    Tray* t = Find(handle);
    return t ? t->icon.get() : nullptr;
}

QMenu* Tray_menu_object(int handle) {
    Tray* t = Find(handle);
    return t ? t->menu.get() : nullptr;
}

int Tray_menu_item_count(int handle) {
    Tray* t = Find(handle);
    return t && t->menu ? static_cast<int>(t->menu->actions().size()) : 0;
}

std::string Tray_menu_item_text(int handle, int item) {
    Tray* t = Find(handle);
    if (!t || !t->menu || item < 1 || item > t->menu->actions().size()) return {};
    return To_bytes(t->menu->actions().at(item - 1)->text());
}

void DetachTrayIconMenu(int handle) {
    Tray* t = Find(handle);
    if (!t) return;
    t->icon->setContextMenu(nullptr);
    t->menu.reset();
}

void RemoveSysTrayIcon(int handle) {
    Tray* t = Find(handle);
    if (!t) return;
    t->icon->hide();
    t->icon.reset();
    t->callback = nullptr;
}

bool Show_tray_message(const std::string& title, const std::string& text) {
    if (!tray.icon || !Tray_available() || !QSystemTrayIcon::supportsMessages()) return false;
    tray.icon->showMessage(From_bytes(title), From_bytes(text), QSystemTrayIcon::Information);
    return true;
}
