#pragma once
// The temperature icon's picture: the text in its colour on a square of the
// background colour, the text scaled to fill the square.
#include <QIcon>
#include <QImage>
#include <string>

#include "tray/temperature_icon.h"

// A `side` x `side` picture (in device-independent pixels) at `dpr` device
// pixels each. `smooth` draws with antialiasing and leaves a white background
// transparent, as the icon file does; without it every pixel is the
// background or the text colour, for the 16-colour file.
QImage Draw_temperature_picture(const Temperature_look& look, int side, qreal dpr, bool smooth);

// The tray's picture, drawn for every size a tray may ask for at the screen's
// device pixel ratio.
QIcon Temperature_tray_icon(const Temperature_look& look);

// The temperature phase's file: draws the 32 x 32 canvas, maps it to the
// palette and saves "temp.ico" at `path` (its folder made when missing).
// Returns 1 when saved, 0 with the reason in `error`.
int Save_temperature_icon(const Temperature_look& look, const std::string& path,
                          std::string* error = nullptr);
