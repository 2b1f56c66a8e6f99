// The gateway's settings from its environment: the sources' base addresses
// (tests and local mirrors point them elsewhere) and the User-Agent.
//   NIMBREL_LIVE_UPSTREAM       one base address for all the sources below
//   NIMBREL_LIVE_GEOCODING_URL  place lookup       (Open-Meteo geocoding)
//   NIMBREL_LIVE_FORECAST_URL   forecast            (Open-Meteo forecast)
//   NIMBREL_LIVE_REPORTS_URL    airport reports     (Aviation Weather Center)
//   NIMBREL_LIVE_POINTS_URL     US radar sites      (National Weather Service)
//   NIMBREL_LIVE_ALERTS_URL     US advisories       (National Weather Service)
//   NIMBREL_LIVE_ARCHIVE_URL    almanac             (Open-Meteo historical archive)
//   NIMBREL_LIVE_PICTURES_URL   maps and radar pictures (each from its own
//                               service unless set)
// A source's own variable wins over NIMBREL_LIVE_UPSTREAM. Only http and
// https addresses are taken.
#pragma once

#include <functional>
#include <string>

#include "live/live_weather.h"

namespace nimbrel_live {

// `variable` gives an environment variable's value, or null when unset.
GatewaySettings settings_from_environment(const std::function<const char*(const char*)>& variable);

// "Nimbrel/<version> (live weather gateway; <address>)", as the services ask
// a client to name itself and a way to reach its makers.
std::string user_agent();

// The gateway's version, "1.00": the program's, as its about panel shows it.
std::string gateway_version();

}  // namespace nimbrel_live
