#pragma once
// Pictures read from icon files, each file read once. Reading a file into a
// new QIcon gives it new pixmaps, and every new pixmap drawn takes a fresh
// entry in Qt's pixmap cache; the status strip and the tray show the same few
// files again at every tick, so they go through here.
#include <QIcon>
#include <string>

// The picture in `path`: read at the first call, and again only when the
// file's size or modification time has changed. A null icon when the file
// cannot be read.
QIcon Icon_from_file(const std::string& path);
