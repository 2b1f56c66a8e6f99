#pragma once
// The names of the controls the program uses on each panel, with the widget
// class it expects them to have. A test loads every panel of the bundle and
// checks each entry, so a renamed control in a form is caught at once.
#include <vector>

struct Declared_control {
    const char* name;
    const char* widget_class;
};

struct Declared_panel {
    const char* panel;  // form name in the bundle
    std::vector<Declared_control> controls;
};
