#pragma once
// Control names of the favourites group on the live panel ("live"). Tables
// indexed by slot count from 1; element 0 is never a control.

namespace live_panel {

// The list (item 0 stands for no station, items 1 to 8 are the favourites:
// label = title, value = feed address), its two buttons, the hint shown while
// the list is empty, and each slot's name and summary readouts.
constexpr int Favourite_slots = 8;
constexpr const char* Favorites = "favorites";
constexpr const char* Add_favorites = "add_favorites";
constexpr const char* Remove_favorites = "remove_favorites";
constexpr const char* Favorites_hint = "favorites_hint";
constexpr const char* Live_fav_display[Favourite_slots + 1] = {
    nullptr, "fav_name_1", "fav_name_2", "fav_name_3", "fav_name_4",
    "fav_name_5", "fav_name_6", "fav_name_7", "fav_name_8"};
constexpr const char* Live_data_display[Favourite_slots + 1] = {
    nullptr, "fav_data_1", "fav_data_2", "fav_data_3", "fav_data_4",
    "fav_data_5", "fav_data_6", "fav_data_7", "fav_data_8"};

}  // namespace live_panel
