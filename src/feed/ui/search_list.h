#pragma once
// The list window that shows the places a search matched, and its two
// commands. While it is open the three-second tick does nothing, so the file
// it describes ("metar.txt") is not downloaded again under it.

#include "platform/panel_handles.h"  // PanelList: the window's handle, 0 while closed

bool Search_list_open();

// Loads the window when needed, fills it from "metar.txt" in Directory_data
// and shows it; an unreadable file leaves it empty.
void Generate_list_data();
// Takes the selected place as the location to show and requests its feed.
void Close_list();
// Closes the window and goes back to the home location.
void Cancel_list();
