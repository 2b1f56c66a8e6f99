#include "x_keyboard.h"

#include <QProcess>
#include <QRegularExpression>
#include <QString>

#include <X11/Xlib.h>
#include <dlfcn.h>

#include <cctype>
#include <chrono>
#include <vector>
#include <thread>

namespace {

using Open_display = Display* (*)(const char*);
using Close_display = int (*)(Display*);
using String_to_keysym = KeySym (*)(const char*);
using Keysym_to_keycode = KeyCode (*)(Display*, KeySym);
using Set_input_focus = int (*)(Display*, Window, int, Time);
using Raise_window = int (*)(Display*, Window);
using Sync = int (*)(Display*, Bool);
using Fake_key = int (*)(Display*, unsigned int, Bool, unsigned long);
using Query_extension = Bool (*)(Display*, int*, int*, int*, int*);

template <class F>
F Symbol(void* library, const char* name) {
    return library ? reinterpret_cast<F>(dlsym(library, name)) : nullptr;
}

// A step between keys, so the program's event loop sees each on its own.
void Pause() { std::this_thread::sleep_for(std::chrono::milliseconds(40)); }

}  // namespace

X_keyboard::X_keyboard() {
    xlib_ = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    xtst_ = dlopen("libXtst.so.6", RTLD_NOW | RTLD_LOCAL);
    auto open = Symbol<Open_display>(xlib_, "XOpenDisplay");
    auto query = Symbol<Query_extension>(xtst_, "XTestQueryExtension");
    if (!open || !query || !Symbol<Fake_key>(xtst_, "XTestFakeKeyEvent")) return;
    Display* display = open(nullptr);
    int event = 0, error = 0, major = 0, minor = 0;
    if (display && query(display, &event, &error, &major, &minor)) {
        display_ = display;
    } else if (display) {
        Symbol<Close_display>(xlib_, "XCloseDisplay")(display);
    }
}

X_keyboard::~X_keyboard() {
    if (display_) Symbol<Close_display>(xlib_, "XCloseDisplay")(static_cast<Display*>(display_));
    if (xtst_) dlclose(xtst_);
    if (xlib_) dlclose(xlib_);
}

bool X_keyboard::Focus(unsigned long window) {
    if (!display_ || window == 0) return false;
    auto* display = static_cast<Display*>(display_);
    Symbol<Raise_window>(xlib_, "XRaiseWindow")(display, window);
    Symbol<Set_input_focus>(xlib_, "XSetInputFocus")(display, window, RevertToParent, CurrentTime);
    Symbol<Sync>(xlib_, "XSync")(display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    return true;
}

bool X_keyboard::Press(const char* keysym_name, bool down) {
    auto* display = static_cast<Display*>(display_);
    const KeySym sym = Symbol<String_to_keysym>(xlib_, "XStringToKeysym")(keysym_name);
    if (sym == NoSymbol) return false;
    const KeyCode code = Symbol<Keysym_to_keycode>(xlib_, "XKeysymToKeycode")(display, sym);
    if (code == 0) return false;
    Symbol<Fake_key>(xtst_, "XTestFakeKeyEvent")(display, code, down ? True : False, CurrentTime);
    Symbol<Sync>(xlib_, "XSync")(display, False);
    return true;
}

bool X_keyboard::Key(const std::string& combination) {
    if (!display_) return false;
    std::vector<std::string> keys;
    std::size_t start = 0;
    for (std::size_t plus = combination.find('+'); plus != std::string::npos; plus = combination.find('+', start)) {
        keys.push_back(combination.substr(start, plus - start));
        start = plus + 1;
    }
    keys.push_back(combination.substr(start));
    for (std::string& k : keys) {
        if (k == "ctrl") k = "Control_L";
        else if (k == "shift") k = "Shift_L";
        else if (k == "alt") k = "Alt_L";
    }
    bool ok = true;
    for (const std::string& k : keys) ok = Press(k.c_str(), true) && ok;
    for (auto k = keys.rbegin(); k != keys.rend(); ++k) ok = Press(k->c_str(), false) && ok;
    Pause();
    return ok;
}

bool X_keyboard::Type(const std::string& text) {
    bool ok = true;
    for (char c : text) {
        if (c == ' ') ok = Key("space") && ok;
        else if (std::isupper(static_cast<unsigned char>(c))) ok = Key(std::string("shift+") + c) && ok;
        else ok = Key(std::string(1, c)) && ok;
    }
    return ok;
}

unsigned long Window_titled(const std::string& part) {
    QProcess x;
    x.start("xwininfo", {"-root", "-tree"});
    x.waitForFinished(5000);
    const QString tree = QString::fromLocal8Bit(x.readAllStandardOutput());
    static const QRegularExpression line("^\\s*(0x[0-9a-f]+) \"(.*)\": ", QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(tree); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(2).contains(QString::fromStdString(part))) return m.captured(1).toULong(nullptr, 16);
    }
    return 0;
}
