#pragma once
// The main window's own behaviour: closing only hides it, its size is capped,
// and the quit paths end the program.
#include <QString>

// Installs the window's close and resize handling.
void Install_main_window_handlers();
// Close: hide the window (the program keeps running in the notification area;
// where the desktop has none, the window is minimised instead so that it can
// be brought back). Resize: Resize_panel.
bool Close_menu_callback(int event);
// Shows (refreshing everything first) or hides the main window.
void Hide_panels(int show);
// Another start of the program asked for the window: shown as the tray's
// view item shows it, once no pop-up or menu is open.
void Show_window_on_request();
// Caps the window at 795 x 620 and sets its scroll bars.
void Resize_panel();
// Hides the window, saves the panel states and sets Quit.
void Quit_program();
void Quit_program_callback();
// Sets Quit and wakes the main loop, which ends at its next turn; saves nothing.
void End_main_loop();
// Shows `text` in the status strip's text (and its tooltip, where a long text
// can be read whole); nothing when the status strip is not loaded.
void Show_status_note(const QString& text);
// Hooks up the location settings panel's buttons and its window close.
void Connect_settings_panel();
