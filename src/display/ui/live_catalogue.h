#pragma once
// The live panel's controls with the widget class the program expects of each,
// for the panel catalogue.
#include <vector>

#include "platform/declared_controls.h"

std::vector<Declared_control> Live_declared_controls();
