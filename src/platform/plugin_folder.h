#pragma once
// The Qt plugins the program may load. Qt loads every plugin of a kind as
// soon as it needs one of that kind: the first picture read maps every image
// decoder the system has (TIFF, WebP, MNG, ... with their libraries), and the
// network state maps every network-state backend (the GLib one brings GIO and
// GObject). The program reads GIF, PNG, JPEG, BMP and ICO pictures and asks
// NetworkManager for the network state, and keeps its reading history with
// the SQLite database driver; nothing else of those three kinds.
#include <QString>

// Makes "<data_dir>/plugins" mirror Qt's plugin folder (each kind a link to
// Qt's own folder) except for the image decoders, network-state backends and
// database drivers, which hold links to the ones the program uses only, and
// the form editor's plugins, which are left out; then makes it the application's only plugin
// folder. Call once, after the application is made and before anything reads
// a picture or the network state. False, and Qt's folders left as they are,
// when the folder cannot be made.
bool Use_own_plugin_folder(const QString& data_dir);
