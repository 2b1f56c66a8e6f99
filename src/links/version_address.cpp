/*
 * Builds the default version file address by passing a fixed path to Feed_address.
 */
#include "links/version_address.h"

#include "base/config.h"

std::string Default_update_address() { return Feed_address("autoasp/downloads/upgrade.html"); }
