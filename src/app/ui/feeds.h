#pragma once
// The five downloads: home feed, advisories, favourites 1 to 8, brand
// preferences and the version file. Each runs asynchronously; its completion
// parses the file on the main thread and clears the feed's busy flag.

// 1 when the network counts as up.
int Connected_to_the_internet();
void Update_metar();
void Update_warning();
void Update_fav(int favourite);
void Update_sponsor();
void Update_upgrade();
