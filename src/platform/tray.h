#pragma once
// The notification-area icon and its menu. One icon per run.
//
// Where the desktop has no notification area the icon is still kept (so its
// image and tooltip can be set) but never shows; Tray_available() tells.
#include <functional>
#include <string>

enum class Tray_event { Left_click, Double_click, Menu_item };
using Tray_callback = std::function<void(Tray_event event, int menu_item)>;

// Installs the icon with the image file and tooltip. Returns its handle (> 0).
int InstallSysTrayIcon(const std::string& icon_file, const std::string& tooltip,
                       Tray_callback callback);
bool Tray_available();
// Sets the image from a file; a file that cannot be loaded keeps the old image.
void Set_tray_icon_image(int handle, const std::string& icon_file);
void Set_tray_icon_tooltip(int handle, const std::string& tooltip);
std::string Tray_icon_tooltip(int handle);
void AttachTrayIconMenu(int handle);
// Appends a menu item; returns its index (from 1).
int InsertTrayIconMenuItem(int handle, const std::string& text);
void Set_tray_menu_item_visible(int handle, int item, bool visible);
int Tray_menu_item_count(int handle);
std::string Tray_menu_item_text(int handle, int item);
void DetachTrayIconMenu(int handle);
void RemoveSysTrayIcon(int handle);
