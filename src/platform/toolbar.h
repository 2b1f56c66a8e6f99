#pragma once
// The main window's toolbar: buttons that run menu commands, and separators.
#include <functional>
#include <string>

class QToolBar;

enum class Toolbar_item_kind { Button, Separator };

// A new, empty toolbar at the top of the main window `panel`. Returns nullptr
// when the panel is not a main window.
QToolBar* Toolbar_New(int panel);
// Appends an item. A button shows the icon file (when it loads) and the
// description as its text and tooltip, and runs `command` when clicked.
void Toolbar_InsertItem(QToolBar* toolbar, Toolbar_item_kind kind, const std::string& description,
                        const std::string& icon_file, std::function<void()> command);
// Appends a text field named `name` showing `placeholder` while empty; Return
// runs `commit` when the field holds more than blanks. `accessible_name` is
// what a screen reader calls the field. `shortcut` ("Ctrl+K"), pressed
// anywhere in the main window, puts the keyboard focus in the field with its
// text selected; the placeholder and the tooltip show the key.
void Toolbar_InsertTextField(QToolBar* toolbar, const char* name, const std::string& placeholder,
                             const std::string& tooltip, const std::string& accessible_name,
                             const char* shortcut, std::function<void()> commit);
void Toolbar_Display(QToolBar* toolbar);
void Toolbar_Discard(QToolBar*& toolbar);
