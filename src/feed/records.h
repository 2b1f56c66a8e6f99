#pragma once
// The conditions records: the location on display, the current conditions
// with the five-day forecast, the almanac, the nearby stations and favourites,
// the clock fields and the feeds' state flags. One instance of each record,
// written and read on the main thread only, filled afresh by each parse of the
// home feed and never freed; each field is also reachable by its own name
// (City, MesoData, Home_flag, ...), which refers to the record's member.
//
// Readings are 32-bit floats kept twice: as received (the field name ends in
// the feed's unit: temp_f, wind_mph, baro_in, ...) and as shown, converted to
// the user's unit when the feed is parsed. A reading the feed gives as not
// available is Missing_value (-999.0) in both copies.
//
// Arrays of rows count from 1; element 0 is never shown.
#include <cstdint>

#include "base/missing.h"
#include "base/text.h"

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

// Which feels-like reading the live station has: the wind chill below 65 F,
// else the heat index when the humidity is known, else none.
enum class Feels_like_kind { None, Wind_chill, Heat_index };

// The live station's feels-like reading: which one, and its value in the
// user's temperature unit (Missing_value with None).
struct Feels_like_reading {
    Feels_like_kind kind = Feels_like_kind::None;
    float value = Missing_value;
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

constexpr int Forecast_days = 5;
constexpr int Max_rows = 200;
constexpr int Max_favourites = 8;

// The location on display.
struct Location_record {
    Text<80> City;
    Text<20> State;
    Text<20> Ctry;
    Text<4> Country;
    Text<20> Zip;
    Text<20> International;
    float Lat = 0.0f, Lon = 0.0f;
    Text<80> TZName;
    Text<20> Nexrad;
    Text<20> Radregion;
    // 1 while the home location is shown (start-up, going home).
    int Home_flag = 0;
    // Set by the location settings: 1 while the user's own coordinates are
    // locked, so no feed header changes Lat or Lon.
    int Lock_lon_lat = 0;
};

// What the last feed with conditions brought, and the station on display.
struct Conditions_record {
    Text<20> Station_id;
    int Live_station_no = 1;  // row of MesoData on the live panel, starts 1

    // Current conditions: the first condition icon after the "METAR:" line.
    Text<20> Cicon;
    Text<20> Cconds;
    int Ciconno = 0;

    // Forecast days 1 to 5 in feed order; entry 0 is never shown.
    Text<20> Fday[Forecast_days + 1];
    Text<20> Fhi[Forecast_days + 1];
    Text<20> Flo[Forecast_days + 1];
    Text<20> Ficon[Forecast_days + 1];
    Text<100> Fconds[Forecast_days + 1];

    Climate_record ClimateData;

    // Nearby stations in rows 1 to No_rows; favourites in rows 1 to 8.
    StationData MesoData[Max_rows + 1];
    StationData FavData[Max_favourites + 1];
    int No_rows = 0;

    // The stations' distance order as the last parse with conditions worked it
    // out: Distance_order[i] is the row that belongs at row i, for rows 1 to
    // Distance_order_rows; -1 once the rows have been put in that order (or
    // before any parse), when a reader works it out from the rows themselves.
    int Distance_order[Max_rows + 1] = {};
    int Distance_order_rows = -1;

    // The live station's feels-like, settled with the live station (after each
    // parse and each choice of station); every reader takes it from here.
    Feels_like_reading Live_feels_like;

    // The last observation date and time formatted by the parser.
    Text<20> Datestr, Timestr;
};

// True when the live station's row is one of the rows read (1 to No_rows).
bool Live_row_valid(const Conditions_record& c);

// Local date and time, taken by the scheduler.
struct Clock_fields {
    int Month = 0, Day = 0, Yyyy = 0;
    int Hour = 0, Minute = 0, Second = 0;
};

// The feeds' state: what is being looked up, which downloads are under way,
// and what the last ones brought. The scheduler decides from these.
struct Feed_flags {
    int Find_location_flag = 0;    // a search or apply until its place is handled
    int Search_location_flag = 0;  // the home feed uses the search address
    int New_location_flag = 0;     // the home feed is for a new place
    int Update_metar_flag = 0;     // home feed busy
    int Metar_err = 0;             // the last home feed brought nothing usable
    int Update_warning_flag = 0;   // advisories busy
    int Warning_bytes = 0;         // bytes of the last advisory download
    // 1 when the last advisory answer contained "WarningType:"; an answer
    // without it sets 0; no answer leaves it.
    int Process_warning_flag = 0;
    int Update_fav_flag[Max_favourites + 1] = {};  // favourite busy
    int Fav_bytes[Max_favourites + 1] = {};        // bytes of its last download
    int Fav_callback_flag = 0;
    // 1 once the brand preferences download of this run has completed,
    // whether or not it brought a file; the brand is fetched at most once a
    // run.
    int Sponsor_update_flag = 0;
};

extern Location_record Shown_location;
extern Conditions_record Conditions;
extern Clock_fields Clock;
extern Feed_flags Flags;

// Puts every record above back to its start-of-run state (for tests).
void Reset_records();
