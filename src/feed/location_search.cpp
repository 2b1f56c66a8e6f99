#include "feed/location_search.h"

#include <cctype>

#include "base/text_values.h"
#include "feed/location.h"
#include "feed/records.h"

void Take_home_location() {
    Home_flag = 1;
    Search_location_flag = 0;
    Find_location_flag = 0;
    Show_local_location();
}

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
    Home_flag = 0;
    Home.Search_location = Trim(Home.Search_location.view());
    if (Begins_with_nonzero_number(Home.Search_location.view()))
        Zip = Home.Search_location;
    else
        Zip.clear();
    Home.Search_location.replace(' ', '+');
    Home.Search_location.replace(',', '+');
    State.clear();
    City.clear();
    Find_location_flag = 1;
    Search_location_flag = 1;
    Get_metar_string();
}
