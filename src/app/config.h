#pragma once
// Configuration values: the servers the program talks to and the two site
// names shown on the toolbar. Read once at start-up from nimbrel.conf in the
// program directory; each can be overridden by an environment variable.
#include <string>

struct Config_entry {
    const char* key;       // key in nimbrel.conf ([servers] or [sites] group)
    const char* env;       // environment variable that overrides it
    std::string* value;
    const char* fallback;  // used when neither gives a value
};

extern std::string Feed_server;
extern std::string Map_server;
extern std::string Icon_server;
extern std::string Radar_server;
extern std::string Brand_store_server;
extern std::string Brand_web_server;
extern std::string Street_map_server;
extern std::string Brand_site_name;    // "Visit" + this on the toolbar
extern std::string Service_site_name;

// Every configuration value, for the loader and for tests.
const Config_entry* Config_entries(int* count);

// Base address + "/" + path, without doubling the slash.
std::string Server_address(const std::string& base, const std::string& path);
