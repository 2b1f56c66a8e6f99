#pragma once
// The live station's feels-like reading, worked out once when the live station
// is settled; the live panel, the alarms, the CSV row and the balloon read it
// from the conditions record.
#include "feed/records.h"

// The feels-like reading of `r`: the wind chill by the NWS formula
// (calc/indices.h) when it comes out below 65 F, otherwise the heat index when
// the humidity as received is present, otherwise none; either way from the
// readings as received (F, mph, percent), the value converted to the user's
// temperature unit. No temperature: none.
Feels_like_reading Feels_like_of(const StationData& r);

// Settles c.Live_feels_like for the live row (none when the live row is not
// one of the rows read) and keeps its value in that row's wind_chill or
// heat_index, the parameter fields the alarms and the CSV row read.
void Store_live_feels_like(Conditions_record& c);
