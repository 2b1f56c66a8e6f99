#pragma once
// The alarms, local advisories and US advisories panels' controls with the
// widget class the program expects of each, for the panel catalogue.
#include <vector>

#include "platform/declared_controls.h"

std::vector<Declared_control> Alarm_declared_controls();
std::vector<Declared_control> Warning_declared_controls();
std::vector<Declared_control> Alert_declared_controls();
