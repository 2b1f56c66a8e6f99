#pragma once
// Commands that change the location on display: applying the settings,
// going home, and searching for a place by free text.

// The settings panel's apply command: shows the typed location as a new
// place (Home_flag cleared, Find_location_flag set), then
// Location_update_callback.
void Location_callback();
// Reads the settings panel and starts every feed.
void Location_update_callback();

// The live panel's home command: Go_home_function, then every feed.
void Go_home();
// Back to the home location of the settings: the favourites list shows its
// first (home) entry, Home_flag is set, a pending search is dropped, the home
// fields become the shown location and its address is rebuilt. No download
// is started here.
void Go_home_function();

// The find command: the "Find Weather" prompt (at most 79 characters). A
// cancelled prompt starts no search and changes nothing.
void Get_weather();
// A search field's commit: searches for the text of control `control` of
// panel `panel`.
void Find_location(int panel, const char* control);
// Starts a search for Search_location: the search is marked, the settings
// panel shows the ZIP code it implies and an empty city and state, and the
// home feed is requested from the search address.
void Update_location_callback();
