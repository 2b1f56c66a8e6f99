#pragma once
// The service's condition icon names and what they mean, for the current
// conditions and for the forecast days. The two tables differ: the forecast
// knows neither "fog" nor "thunderstorms".
#include <string_view>

struct Current_condition {
    const char* text;  // "Clear", "Partly Cloudy", ...; "unknown" for other names
    int number;        // 1 to 19, written to the CSV export
};

Current_condition Current_condition_for(std::string_view icon);

// "Clear", "Partly Cloudy", ...; "Unknown" for other names.
const char* Forecast_condition_for(std::string_view icon);
