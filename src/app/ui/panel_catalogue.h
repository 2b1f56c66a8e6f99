#pragma once
// Every panel of the bundle and the controls the program uses on it. The
// shell knows every area's panels, so the whole list is assembled here.
#include <vector>

#include "platform/declared_controls.h"

const std::vector<Declared_panel>& Panel_catalogue();
