#pragma once
// The notification-area icon and its menu. One icon per run.
//
// Where the desktop has no notification area the icon is still kept (so its
// image and tooltip can be set) but never shows; Tray_available() tells.
#include <functional>
#include <string>

class QIcon;
class QMenu;
class QSystemTrayIcon;

// Right_click: the menu is about to open; Menu_closed: it closed, chosen or
// not; Menu_item: an item was chosen (its index from 1).
enum class Tray_event { Left_click, Double_click, Menu_item, Right_click, Menu_closed };
using Tray_callback = std::function<void(Tray_event event, int menu_item)>;

// Installs the icon with the image file and tooltip. Returns its handle (> 0).
int InstallSysTrayIcon(const std::string& icon_file, const std::string& tooltip,
                       Tray_callback callback);
bool Tray_available();
// Sets the image from a file; a file that cannot be loaded keeps the old image.
void Set_tray_icon_image(int handle, const std::string& icon_file);
// Sets the image from a picture drawn at several sizes; the tray takes the
// size it shows.
void Set_tray_icon_picture(int handle, const QIcon& picture);
void Set_tray_icon_tooltip(int handle, const std::string& tooltip);
std::string Tray_icon_tooltip(int handle);
void AttachTrayIconMenu(int handle);
// Appends a menu item; returns its index (from 1).
int InsertTrayIconMenuItem(int handle, const std::string& text);
void Set_tray_menu_item_dimmed(int handle, int item, bool dimmed);
void Set_tray_menu_item_checked(int handle, int item, bool checked);
bool Tray_menu_item_dimmed(int handle, int item);
bool Tray_menu_item_checked(int handle, int item);
// False closes the menu when it is open.
void Set_tray_menu_visible(int handle, bool visible);
int Tray_menu_item_count(int handle);
std::string Tray_menu_item_text(int handle, int item);
void DetachTrayIconMenu(int handle);
// The Qt objects behind the icon (nullptr when none), for tests that act as
// the desktop does: a click, or a chosen menu item.
QSystemTrayIcon* Tray_icon_object(int handle);
QMenu* Tray_menu_object(int handle);
void RemoveSysTrayIcon(int handle);
// A desktop notification shown by the installed icon. False, and nothing shown,
// where there is no icon or no notification area.
bool Show_tray_message(const std::string& title, const std::string& text);
