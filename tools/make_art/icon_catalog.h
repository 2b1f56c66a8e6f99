#pragma once
// Which drawing makes which icon file, and the sizes every icon file holds.
#include <QImage>
#include <string>

#include "icon_drawings.h"

inline constexpr int kIconSizes[] = {16, 24, 32, 48};

// The drawing for an icon name, or nullptr when there is none.
Icon_drawing Find_icon_drawing(const std::string& name);

// One size of an icon on a transparent canvas.
QImage Draw_icon(Icon_drawing drawing, int size);
