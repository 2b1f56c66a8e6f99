#include "base/config.h"

#include "base/url_value.h"

Service_config Config;

namespace {

const char* const Local_service = "http://127.0.0.1:8470";

const Config_entry entries[] = {
    {"servers/feed", "NIMBREL_FEED_SERVER", &Config.Feed_server, Local_service},
    {"servers/map", "NIMBREL_MAP_SERVER", &Config.Map_server, Local_service},
    {"servers/icon", "NIMBREL_ICON_SERVER", &Config.Icon_server, Local_service},
    {"servers/radar", "NIMBREL_RADAR_SERVER", &Config.Radar_server, Local_service},
    {"servers/brand_store", "NIMBREL_BRAND_STORE_SERVER", &Config.Brand_store_server,
     Local_service},
    {"servers/brand_web", "NIMBREL_BRAND_WEB_SERVER", &Config.Brand_web_server, Local_service},
    {"servers/street_map", "NIMBREL_STREET_MAP_SERVER", &Config.Street_map_server, Local_service},
    {"weather/source", "NIMBREL_WEATHER_SOURCE", &Config.Weather_source, "live"},
    {"sites/brand", "NIMBREL_BRAND_SITE_NAME", &Config.Brand_site_name, "Tessaly.com"},
    {"sites/service", "NIMBREL_SERVICE_SITE_NAME", &Config.Service_site_name, "Corvane.com"},
    {"sites/live_brand", "NIMBREL_LIVE_BRAND_SITE_NAME", &Config.Live_brand_site_name, "Nimbrel"},
    {"sites/live_service", "NIMBREL_LIVE_SERVICE_SITE_NAME", &Config.Live_service_site_name,
     "open data"},
};

bool Is_server(const Config_entry& e) {
    for (const std::string* name : {&Config.Weather_source, &Config.Brand_site_name,
                                    &Config.Service_site_name, &Config.Live_brand_site_name,
                                    &Config.Live_service_site_name})
        if (e.value == name) return false;
    return true;
}

}  // namespace

const Config_entry* Config_entries(int* count) {
    *count = static_cast<int>(sizeof entries / sizeof entries[0]);
    return entries;
}

bool Servers_from_environment(const std::function<const char*(const char*)>& variable) {
    for (const Config_entry& e : entries) {
        if (!Is_server(e)) continue;
        const char* value = variable(e.env);
        if (value && *value) return true;
    }
    return false;
}

void Point_servers_at(const std::string& base) {
    for (std::string* server : {&Config.Feed_server, &Config.Map_server, &Config.Icon_server,
                                &Config.Radar_server,
                                &Config.Brand_store_server, &Config.Brand_web_server,
                                &Config.Street_map_server})
        *server = base;
}

std::string Server_address(const std::string& base, const std::string& path) {
    std::string b = base;
    while (!b.empty() && b.back() == '/') b.pop_back();
    std::size_t start = 0;
    while (start < path.size() && path[start] == '/') ++start;
    return b + "/" + path.substr(start);
}

std::string Feed_address(const std::string& path) {
    return Server_address(Config.Feed_server, Request_safe(path));
}
