/*
 * Turns the text after a reading key into a pair of floats, the number as received and the one
 * shown, or sets both to Missing_value. The key selects the parameter row for the conversion and
 * the fields to fill, while pressure and wind direction take paths of their own.
 */
#include "feed/station_readings.h"

#include "base/text_values.h"
#include "feed/converted_reading.h"
#include "feed/parameters.h"

namespace {

void Set_missing(float& received, float& shown) { received = shown = Missing_value; }

void Reading(std::string_view value, int param_row, float& received, float& shown) {
    if (Is_not_available(value)) return Set_missing(received, shown);
    const Decimal_read r = Read_decimal(value);
    if (r.kind == Decimal_read::Not_finite || !Convert_reading(param_row, r.value, received, shown))
        Set_missing(received, shown);
}

// Text without a number reads as 0, which the lower bound turns into Missing_value, whereas
// Reading would pass that 0 on to the conversion.
void Pressure_reading(std::string_view value, StationData& r) {
    const Decimal_read v = Read_decimal(value);
    if (Is_not_available(value) || v.kind == Decimal_read::Not_finite || !(v.value > 26.0) ||
        !(v.value < 34.0) || !Convert_reading(Param_barometer, v.value, r.baro_in, r.baro))
        Set_missing(r.baro_in, r.baro);
}

// Works on the shown speeds: wind 12 with gust 9 gives gust 12. Both are tested first because
// Missing_value is a marker and must not be compared as a speed.
void Raise_gust(StationData& r) {
    if (r.gust != Missing_value && r.wind != Missing_value && r.wind > r.gust) r.gust = r.wind;
}

}  // namespace

// The match is exact, case included: with Words, "North" gives 0 and "N" gives false.
bool Wind_dir_value(std::string_view name, Compass_names names, float& eighths) {
    for (const Compass_point& p : Compass) {
        if (name == (names == Compass_names::Words ? p.word : p.letters)) {
            eighths = p.eighths;
            return true;
        }
    }
    return false;
}

void Read_station_reading(Reading_key k, std::string_view value, std::string_view trimmed,
                          Compass_names names, StationData& r) {
    switch (k) {
        case Reading_temp_f: Reading(value, Param_temperature, r.temp_f, r.temp); break;
        case Reading_dewpoint_f: Reading(value, Param_temperature, r.dewpoint_f, r.dewpoint); break;
        case Reading_humidity: Reading(value, Param_humidity, r.humidity_pct, r.humidity); break;
        case Reading_wind_dir:
            r.wind_dir_name = trimmed;
            // In a row fresh from Clear_station an unknown name leaves wind_dir at Missing_value.
            Wind_dir_value(trimmed, names, r.wind_dir);
            break;
        case Reading_wind_mph:
        case Reading_wind:
            Reading(value, Param_wind_speed, r.wind_mph, r.wind);
            Raise_gust(r);
            break;
        case Reading_wind_gust_mph:
        case Reading_wind_gust:
            Reading(value, Param_wind_speed, r.gust_mph, r.gust);
            Raise_gust(r);
            break;
        case Reading_pressure_in:
        case Reading_pressure: Pressure_reading(value, r); break;
        case Reading_precip_rate: Reading(value, Param_rain_rate, r.rain_rate_in, r.rain_rate); break;
        case Reading_key_count: break;
    }
}
