#pragma once
// Reads the location settings panel into the home settings and makes them the
// location on display; dims the coordinates while they are locked.
void Get_location_settings();
