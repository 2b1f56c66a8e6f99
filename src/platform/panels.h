#pragma once
// Panels by integer handle, loaded from the panel bundle "menu.uir".
//
// Every panel is a Qt Designer form in the bundle, named "<name>.ui". A panel
// loaded with a parent becomes a child of the parent's content area at the
// position its form gives; one without a parent is a window of its own.
// Handles are positive and never reused; 0 or less means "not loaded".
#include <QString>
#include <functional>

class QWidget;

// Registers the bundle at `path`. False when it is missing or unreadable.
bool Register_panel_bundle(const QString& path);
bool Panel_bundle_registered();

// Loads panel `name` ("live" for live.ui). Returns its handle, or a negative
// number when the bundle or the panel cannot be loaded.
int LoadPanel(int parent, const QString& name);
// A new, empty panel (a window of its own when `parent` is 0).
int NewPanel(int parent, const QString& title);
// Shows the panel (a window is raised); hiding keeps it loaded.
int DisplayPanel(int panel);
int HidePanel(int panel);
// Destroys the panel; always returns 0, to be stored back into the handle.
int DiscardPanel(int panel);

QWidget* Panel_widget(int panel);  // nullptr when not loaded
bool Panel_visible(int panel);
// The widget child panels are placed on: the panel itself, or, for the main
// window, its scrolled content area.
QWidget* Panel_content(int panel);
// The handle of a loaded widget, or 0.
int Panel_handle_of(const QWidget* w);

// The panel window's own close box runs `handler` instead of closing it; the
// handler runs after the close event, so it may discard the panel.
void Close_box_runs(int panel, std::function<void()> handler);
