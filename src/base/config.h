#pragma once
// Configuration values: the servers the program talks to and the two site
// names shown on the toolbar. Read once at start-up from nimbrel.conf in the
// program directory; each can be overridden by an environment variable.
#include <functional>
#include <string>

#include "base/text.h"

struct Config_entry {
    const char* key;       // key in nimbrel.conf ([servers] or [sites] group)
    const char* env;       // environment variable that overrides it
    std::string* value;
    const char* fallback;  // used when neither gives a value
};

struct Service_config {
    std::string Feed_server;
    std::string Map_server;
    std::string Icon_server;
    std::string Radar_server;
    std::string Brand_store_server;
    std::string Brand_web_server;
    std::string Street_map_server;
    std::string Weather_source;   // "live": the program's own gateway; "servers": the addresses above
    std::string Brand_site_name;  // "Visit" + this on the toolbar
    std::string Service_site_name;
    // The two names while the live weather gateway answers for the servers.
    std::string Live_brand_site_name;
    std::string Live_service_site_name;
    // The sponsor code from "sponsor.dat", sent with the home feed and the
    // brand request.
    Text<80> Sponsor_code;
    // Time-out of every download, milliseconds: a request that receives
    // nothing for this long ends. Tests may shorten it.
    int Timeout = 10000;
};

extern Service_config Config;

// Every configuration value, for the loader and for tests.
const Config_entry* Config_entries(int* count);

// True when the environment names any server (a NIMBREL_..._SERVER variable
// that is set and not empty): the run uses the servers it names, not the
// live gateway. `variable` gives a variable's value, or null when unset.
bool Servers_from_environment(const std::function<const char*(const char*)>& variable);

// Points every server address at `base` (the live gateway).
void Point_servers_at(const std::string& base);

// Base address + "/" + path, without doubling the slash.
std::string Server_address(const std::string& base, const std::string& path);

// An address on the feed server: Config.Feed_server, "/", and the path, whose bytes
// that cannot stand in a request line are percent-encoded.
std::string Feed_address(const std::string& path);
