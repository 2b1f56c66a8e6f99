#pragma once
// The conditions records: the location on display, the current conditions,
// the five-day forecast, the almanac, the nearby stations and favourites, the
// clock fields and the shared state flags. Plain globals, written and read on
// the main thread only, filled afresh by each parse of the home feed and never
// freed.
//
// Readings are 32-bit floats kept twice: as received (the field name ends in
// the feed's unit: temp_f, wind_mph, baro_in, ...) and as shown, converted to
// the user's unit when the feed is parsed. A reading the feed gives as not
// available is Missing_value (-999.0) in both copies.
//
// Arrays of rows count from 1; element 0 is never shown.
#include <cstdint>

#include "feed/text.h"

// An observation time that no "Time:" or "Date:" line has given.
constexpr std::int64_t No_obs_time = INT64_MIN;

struct StationData {
    Text<20> id;            // "----" for an airport without a name
    Text<20> date_text;     // observation date as shown ("%m/%d/%y" or "%d/%m/%y")
    Text<20> time_text;     // observation time as shown ("%I:%M:%S %p" or "%X")
    Text<250> city;
    Text<250> neighborhood;
    Text<260> url;          // as received; opened only if http or https
    Text<80> url_text;
    float lon = 0.0f, lat = 0.0f;             // degrees, north and east positive
    float distance = 0.0f, distance_mi = 0.0f;  // from the location's Lat/Lon
    float temp = 0.0f, temp_f = 0.0f;
    float dewpoint = 0.0f, dewpoint_f = 0.0f;
    float humidity = 0.0f, humidity_pct = 0.0f;
    Text<20> wind_dir_name;  // "North", "NNE", ... as received
    float wind_dir = 0.0f;   // eighths of a circle: 0.0 North ... 7.5 NNW
    float wind = 0.0f, wind_mph = 0.0f;
    float gust = 0.0f, gust_mph = 0.0f;
    float baro = 0.0f, baro_in = 0.0f;
    float rain_rate = 0.0f, rain_rate_in = 0.0f;
    float wind_chill = 0.0f;  // user's temperature unit, live station only
    float heat_index = 0.0f;  // likewise
    float tz_hours = 0.0f;    // hours from the station's local time to UTC
    float age_hours = 0.0f;   // hours from the observation to the parse
    // The observation time as received (Unix seconds), No_obs_time when the
    // block gave none; kept so that later readers can format the row's own time.
    std::int64_t obs_time = No_obs_time;
};

struct Climate_record {
    float record_high = 0.0f;   // user's temperature unit
    float record_low = 0.0f;
    float average_high = 0.0f;
    float average_low = 0.0f;
    int record_high_year = 0;
    int record_low_year = 0;
    Text<20> month_precip;      // converted and formatted, or "---"
    Text<20> year_precip;
};

// Location of the feed on display.
extern Text<80> City;
extern Text<20> State;
extern Text<20> Ctry;
extern Text<4> Country;
extern Text<20> Zip;
extern Text<20> International;
extern float Lat, Lon;
extern Text<80> TZName;
extern Text<20> Nexrad;
extern Text<20> Radregion;
extern Text<20> Station_id;
extern int Live_station_no;  // row of MesoData on the live panel, starts 1

// Set by the location settings: 1 while the user's own coordinates are locked,
// so no feed header changes Lat or Lon.
extern int Lock_lon_lat;

// Current conditions: the first condition icon after the "METAR:" line.
extern Text<20> Cicon;
extern Text<20> Cconds;
extern int Ciconno;

// Forecast days 1 to 5 in feed order; entry 0 is never shown.
constexpr int Forecast_days = 5;
extern Text<20> Fday[Forecast_days + 1];
extern Text<20> Fhi[Forecast_days + 1];
extern Text<20> Flo[Forecast_days + 1];
extern Text<20> Ficon[Forecast_days + 1];
extern Text<100> Fconds[Forecast_days + 1];

extern Climate_record ClimateData;

// Nearby stations in rows 1 to No_rows; favourites in rows 1 to 8.
constexpr int Max_rows = 200;
constexpr int Max_favourites = 8;
extern StationData MesoData[Max_rows + 1];
extern StationData FavData[Max_favourites + 1];
extern int No_rows;

// Local date and time, taken by the scheduler.
extern int Month, Day, Yyyy;
extern int Hour, Minute, Second;

// The last observation date and time formatted by the parser, and the live
// station's as "%Y,%m,%d" and "%H,%M,%S" for the CSV export.
extern Text<20> Datestr, Timestr;
extern Text<20> Csv_datestr, Csv_timestr;

// Shared state flags.
extern int Home_flag;
extern int Find_location_flag;
extern int Search_location_flag;
extern int New_location_flag;
extern int Update_metar_flag;
extern int Metar_err;
extern int Update_warning_flag, Warning_bytes;
extern int Update_fav_flag[Max_favourites + 1];
extern int Fav_bytes[Max_favourites + 1];
extern int Fav_callback_flag;

// Puts every record above back to its start-of-run state (for tests).
void Reset_records();
