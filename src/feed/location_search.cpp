/*
 * Switches the displayed location between the stored home and a typed search. Both ways set the
 * flags first and finish by rebuilding the feed address.
 */
#include "feed/location_search.h"

#include <cctype>

#include "base/text_values.h"
#include "feed/location.h"
#include "feed/records.h"

void Take_home_location() {
    Shown_location.Home_flag = 1;
    Flags.Search_location_flag = 0;
    Flags.Find_location_flag = 0;
    Show_local_location();
}

// Looks only at an optional sign and the leading digits: "10001 NY" passes, "000" and "Boston" do
// not.
bool Begins_with_nonzero_number(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    bool digits = false, nonzero = false;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        digits = true;
        if (text[i] != '0') nonzero = true;
    }
    return digits && nonzero;
}

void Start_location_search() {
    Shown_location.Home_flag = 0;
    Home.Search_location = Trim(Home.Search_location.view());
    // Tested and copied before the replacements below, so Zip receives the trimmed text without
    // "+" separators.
    if (Begins_with_nonzero_number(Home.Search_location.view()))
        Shown_location.Zip = Home.Search_location;
    else
        Shown_location.Zip.clear();
    Home.Search_location.replace(' ', '+');
    Home.Search_location.replace(',', '+');
    // With the city empty, Get_metar_string cannot pick a rule that needs one and so cannot reuse
    // the previous place's name.
    Shown_location.State.clear();
    Shown_location.City.clear();
    Flags.Find_location_flag = 1;
    Flags.Search_location_flag = 1;
    Get_metar_string();
}
