#pragma once
// The five downloads: home feed, advisories, favourites 1 to 8, brand
// preferences and the version file. A request starts an asynchronous HTTP
// download into the feed's file in Directory_data and returns at once; the
// feed's completion runs later from the event loop (never inside another
// handler, and not while a modal pop-up is open), parses the file and clears
// the feed's busy flag. A feed has at most one download at a time: a request
// while one is under way only sets the busy flag again.

// 1 while the network counts as up: the platform's reachability says it is
// not disconnected, or it cannot tell, or the feed server is on this machine.
int Connected_to_the_internet();

// Home feed into "metar.txt": the search address while Search_location_flag
// is set (which marks the feed as a new location), otherwise Metar_str. Sets
// Update_metar_flag; the completion parses the file (Metar_err = nothing
// usable, or no whole answer came) and clears Update_metar_flag and
// New_location_flag. A search whose address cannot be requested ends with
// the "Server Error" pop-up and the home location back.
void Update_metar();

// Advisories of the shown location into "warning.txt", bytes in
// Warning_bytes; sets Update_warning_flag, cleared by the completion.
void Update_warning();

// Favourite `slot` (1 to 8) from Favourites.Fav_url[slot] into "fav<slot>.txt", bytes in
// Fav_bytes[slot]; sets Update_fav_flag[slot], cleared by the completion.
// Other slot numbers are ignored.
void Download_favorites(int slot);

// Brand preferences for Sponsor_code into "brand.txt"; nothing while the code
// is empty. The completion sets Sponsor_update_flag, also after a failure.
void Get_sponsor_code();

// The version file into "upgrade.txt"; nothing while offline.
void Get_latest_version();

// Ends a home-feed download under way without its completion; the home feed
// becomes idle (Update_metar_flag cleared) and "metar.txt" stays as it was.
void Drop_home_download();

// Ends every download under way; their completions never run and the feeds
// become idle (busy flags cleared). For shutdown.
void Abort_feed_downloads();
