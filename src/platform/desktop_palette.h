#pragma once
// A choice of light or dark colours for desktops that do not pass their
// theme on to Qt (Qt 6.4 on X follows no dark mode by itself):
// NIMBREL_PALETTE=dark gives the program a dark palette, NIMBREL_PALETTE=light
// the plain light one; unset, or any other value, leaves the desktop's own.
#include <QPalette>

// A dark palette: window #2b2b2b with white text, darker fields, blue
// selection and links.
QPalette Dark_desktop_palette();

// Applies NIMBREL_PALETTE's choice to the application (with the Fusion style,
// which draws every control from the palette). Call once after the
// QApplication exists, before the first window. Whether a choice was applied.
bool Apply_palette_choice();
