#pragma once
// The controls of the about and options panels, the status strip's upgrade
// indicator and the link buttons, for the panel catalogue.
#include <vector>

#include "platform/declared_controls.h"

std::vector<Declared_control> About_declared_controls();
std::vector<Declared_control> Program_declared_controls();
// `controls` and the link buttons of panel `form` ("live", "maps", ...).
std::vector<Declared_control> With_link_buttons(const char* form,
                                                std::vector<Declared_control> controls);
