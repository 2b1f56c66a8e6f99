#pragma once
// Keys pressed on the test's X display as a user presses them, through the
// XTEST extension. Xlib and libXtst are opened at run time (they are there
// wherever the program runs under X, x11-utils brings libXtst), so the test
// needs nothing more to link. The display has no window manager: the window
// that is to take the keys is given the input focus first.
#include <string>

class X_keyboard {
public:
    X_keyboard();
    ~X_keyboard();
    X_keyboard(const X_keyboard&) = delete;
    X_keyboard& operator=(const X_keyboard&) = delete;

    // The display, both libraries and the XTEST extension are there.
    bool Ready() const { return display_ != nullptr; }

    // Raises `window` and gives it the input focus.
    bool Focus(unsigned long window);
    // Presses and releases one key, with modifiers before it: "ctrl+k",
    // "Return", "Down", "F5", "ctrl+4".
    bool Key(const std::string& combination);
    // Types letters, digits and blanks.
    bool Type(const std::string& text);

private:
    bool Press(const char* keysym_name, bool down);

    void* xlib_ = nullptr;
    void* xtst_ = nullptr;
    void* display_ = nullptr;
};

// The id of the first top-level window whose title holds `part`, 0 for none
// (from "xwininfo -root -tree").
unsigned long Window_titled(const std::string& part);
