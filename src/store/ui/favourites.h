#pragma once
// The favourite stations on the live panel: the list (its fixed home entry
// and up to eight favourites, newest first), adding and removing, each slot's
// download and summary, and choosing a favourite. Main thread only; nothing
// happens while the live panel is not loaded.
#include "base/text.h"
#include "feed/records.h"

struct Favourite_slots {
    // Slot i (1 to 8) mirrors list item i: its label, its feed address, and
    // the summary text last shown.
    Text<260> Fav_title[Max_favourites + 1];
    Text<260> Fav_url[Max_favourites + 1];
    Text<260> Fav_data[Max_favourites + 1];
    // Items of the favourites list, its home entry included, as last counted
    // (by Update_fav and at every tick).
    int No_fav = 0;
};
extern Favourite_slots Favourites;

// Hooks up the add and remove buttons and the list. Call once after the live
// panel is loaded.
void Connect_favourites();

// The add button: the station on the live panel becomes favourite 1 (the
// oldest drops out past eight), every slot is asked again and the live panel's
// state is saved at once. Refused with the "Home Location" pop-up when the
// location on display gives no address form; refused quietly when no station
// is shown. Returns 0.
int Add_favorites();

// The remove button: the chosen favourite leaves the list ("Remove Station"
// pop-up when the home entry is chosen). Returns 0.
int Remove_favorites();

// The list's choice: the favourite's place becomes the location on display,
// every feed is asked and its station is chosen once the home feed brings it.
// The home entry only clears Home_flag; an address that does not read changes
// nothing. Returns 0.
int Fav_callback();

// Rebuilds the slots from the list: at most eight favourites are kept, a slot
// whose address changed loses its readings, slots past the list are hidden.
void Update_fav_list();
// Counts the list into Favourites.No_fav and asks every slot of it for a download.
void Update_fav();
// Reads a slot's file into FavData[slot] and shows its summary.
void Process_fav_data(int slot);
// Shows the summary of one slot.
void Update_fav_display(int slot);

// Dims the add button while no station is shown on the live panel.
void Update_favourite_buttons();
