#include "brand/maps.h"

#include "base/config.h"
#include "base/fixed_format.h"
#include "base/url_value.h"

Map_choice Maps;
Radar_choice Radar_view;

namespace {

struct Catalogue_row {
    Map_type type;
    bool us, abroad, alaska, after_alaska;
};

const Catalogue_row Catalogue[] = {
    {{"Temperature", "st"}, true, true, true, true},
    {{"Windchill", "wc"}, true, true, true, true},
    {{"Heat Index", "hi"}, true, true, true, true},
    {{"Humidity", "rh"}, true, true, true, true},
    {{"Dew Point", "dp"}, true, true, true, true},
    {{"UV", "uv"}, true, false, true, true},
    {{"Wind", "ws"}, true, true, true, true},
    {{"Jet Stream", "jt"}, true, true, true, true},
    {{"Radar", "rd"}, true, false, false, true},
    {{"Visibility", "vs"}, true, true, true, true},
    {{"Visibility Sat", "vi"}, true, false, true, true},
    {{"Infrared Sat", "ir"}, true, false, false, false},
    {{"Fronts", "sf"}, true, false, false, true},
    {{"Snow", "snow"}, true, false, true, true},
    {{"Air Quality", "ozone"}, true, false, false, true},
    {{"Flu", "flu"}, true, false, false, true},
};

std::vector<Map_type> Build(Map_list list) {
    std::vector<Map_type> out;
    for (const Catalogue_row& row : Catalogue) {
        const bool in = list == Map_list::United_states ? row.us
                        : list == Map_list::Abroad      ? row.abroad
                        : list == Map_list::Alaska      ? row.alaska
                                                        : row.after_alaska;
        if (in) out.push_back(row.type);
    }
    return out;
}

std::string Image(const std::string& server, const std::string& path) {
    return Server_address(server, path);
}

}  // namespace

const std::vector<Map_type>& Map_types(Map_list list) {
    static const std::vector<Map_type> lists[] = {
        Build(Map_list::United_states), Build(Map_list::Abroad), Build(Map_list::Alaska),
        Build(Map_list::After_alaska)};
    return lists[static_cast<int>(list)];
}

const std::vector<Map_area>& Map_countries() {
    static const std::vector<Map_area> list = {
        {"United States", "us"}, {"Canada", "ca"},        {"Mexico", "mx"},
        {"Europe", "eu"},        {"United Kingdom", "uk"}, {"Australia", "au"},
        {"Asia", "as"},          {"South America", "sa"}, {"Africa", "af"}};
    return list;
}

const std::vector<Map_area>& Map_regions() {
    static const std::vector<Map_area> list = {
        {"Whole country", "us"}, {"Northeast", "ne"}, {"Southeast", "se"},
        {"Midwest", "mw"},       {"South Central", "sc"}, {"Northwest", "nw"},
        {"Southwest", "sw"},     {"Alaska", "ak"},    {"Hawaii", "hi"}};
    return list;
}

bool Map_list_after_region(std::string_view region, int& alaska_flag, Map_list& list) {
    if (region == "ak") {
        alaska_flag = 1;
        list = Map_list::Alaska;
        return true;
    }
    if (alaska_flag == 1) {
        alaska_flag = 0;
        list = Map_list::After_alaska;
        return true;
    }
    return false;
}

bool Animation_refused(std::string_view maptype, int country_ix) {
    if (maptype == "uv" || maptype == "snow") return true;
    return country_ix != 0 && (maptype == "jt" || maptype == "sf" || maptype == "ozone");
}

std::string Map_address(const std::string& map_server, const Map_choice& c) {
    const std::string type = Url_value(c.Maptype.view());
    const bool us = c.Country == "us";
    const std::string place = Url_value(us ? c.Region.view() : c.Country.view());
    const std::string anim = c.Animate_maps ? "_anim" : "";
    const bool regional_jet = us && c.Animate_maps && c.Maptype == "jt" && c.Region != "us";
    const std::string prefix = regional_jet ? "" : "2x";
    return Image(map_server, "data/640x480/" + prefix + place + "_" + type + anim + ".gif");
}

std::string Radar_address(const Radar_servers& s, const Radar_choice& c, const Radar_place& p) {
    switch (c.Radar) {
        case 0: {
            const std::string fixed = c.Animate_radar ? "num=6&delay=50&type=N0R&frame=0&scale=1"
                                                      : "num=1&delay=15&type=N0R&frame=0&scale=";
            return Image(s.radar, "cgi-bin/radar/CRVNIDS?station=" + Url_value(c.Nexrad.view()) +
                                      "&brand=crv&" + fixed + "&noclutter=1&lat=" +
                                      Fixed_text(p.lat, 6) + "&lon=" + Fixed_text(p.lon, 6) +
                                      "&label=" + Url_value(p.city) + ",+" + Url_value(p.state));
        }
        case 1:
            return Image(s.icon, "data/640x480/2xradar" + Url_value(c.Radregion.view()) +
                                     (c.Animate_radar ? "_anim" : "") + ".gif");
        case 2:
            return Image(s.map, c.Animate_radar ? "data/640x480/2xus_rd_anim.gif"
                                                : "data/640x480/2xus_rd.gif");
        default:
            return std::string();
    }
}
