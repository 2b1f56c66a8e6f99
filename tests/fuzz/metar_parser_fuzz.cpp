// Feeds the home feed parser arbitrary bytes. The first byte, when there is
// one, sets the state the parse starts from (lookup, search, home location,
// locked coordinates, date and time formats, a pending favourite, units).
// Besides the sanitizers' checks, a parse must keep its records in bounds and
// finite, and the same feed parsed twice must give the same table.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "app/home_feed_steps.h"
#include "base/popups.h"
#include "calc/units.h"
#include "feed/metar_parser.h"
#include "feed/records.h"

namespace {

class Quiet_actions final : public Quiet_home_feed_steps {
public:
    void Update_icons(int days) override {
        if (days < 0 || days > Forecast_days) std::abort();
    }
    std::string Fav_station(int) override { return "KAZ1"; }
    void Select_station_list_item(int index) override {
        if (index < 0 || index >= Conditions.No_rows) std::abort();
    }
};

void Start_state(std::uint8_t flags) {
    Reset_records();
    std::memset(Units.Conversions, 0, sizeof Units.Conversions);
    Flags.Find_location_flag = flags & 1;
    Flags.Search_location_flag = (flags >> 1) & 1;
    Shown_location.Home_flag = (flags >> 2) & 1;
    Shown_location.Lock_lon_lat = (flags >> 3) & 1;
    Units.Date_format = (flags >> 4) & 1;
    Units.Time_format = (flags >> 5) & 1;
    Flags.Fav_callback_flag = (flags >> 6) ? 1 : 0;
    Units.Conversions[Unit_temperature] = (flags >> 7) & 1;
    Units.Conversions[Unit_wind_speed] = flags & 3;
    Units.Conversions[Unit_barometer] = (flags >> 2) & 3;
    Units.Conversions[Unit_rain_rate] = (flags >> 4) & 1;
    Units.Conversions[Unit_distance] = (flags >> 5) & 1;
    Conditions.Live_station_no = 1 + flags % 3;
}

bool Finite_row(const StationData& r) {
    for (float f : {r.lon, r.lat, r.distance, r.distance_mi, r.temp, r.temp_f, r.dewpoint,
                    r.dewpoint_f, r.humidity, r.humidity_pct, r.wind_dir, r.wind, r.wind_mph,
                    r.gust, r.gust_mph, r.baro, r.baro_in, r.rain_rate, r.rain_rate_in,
                    r.tz_hours, r.age_hours})
        if (!std::isfinite(f)) return false;
    return true;
}

bool Same_row(const StationData& a, const StationData& b) {
    return a.id == b.id && a.city == b.city && a.neighborhood == b.neighborhood &&
           a.url == b.url && a.url_text == b.url_text && a.date_text == b.date_text &&
           a.time_text == b.time_text && a.wind_dir_name == b.wind_dir_name &&
           a.obs_time == b.obs_time && a.temp == b.temp && a.temp_f == b.temp_f &&
           a.dewpoint == b.dewpoint && a.humidity == b.humidity && a.wind == b.wind &&
           a.gust == b.gust && a.gust_mph == b.gust_mph && a.baro == b.baro &&
           a.rain_rate == b.rain_rate && a.distance == b.distance && a.lat == b.lat &&
           a.lon == b.lon && a.tz_hours == b.tz_hours && a.age_hours == b.age_hours &&
           a.wind_dir == b.wind_dir;
}

StationData first_table[Max_rows + 1];

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("TZ", "MST7", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::uint8_t flags = size > 0 ? data[0] : 0;
    const std::string_view feed(reinterpret_cast<const char*>(data), size);
    const std::time_t now = 1700000000;
    Quiet_actions actions;

    Start_state(flags);
    int result = Process_metar_text(feed, now, actions);
    if (result < -1 || result > 1 || Conditions.No_rows < 0 || Conditions.No_rows > Max_rows) std::abort();
    if (!std::isfinite(Shown_location.Lat) || !std::isfinite(Shown_location.Lon)) std::abort();
    for (int i = 1; i <= Conditions.No_rows; ++i) {
        if (!Finite_row(Conditions.MesoData[i])) std::abort();
        first_table[i] = Conditions.MesoData[i];
    }
    const int rows = Conditions.No_rows;

    // Again from the records the first parse left, with the same flags.
    Flags.Find_location_flag = flags & 1;
    Flags.Search_location_flag = (flags >> 1) & 1;
    Flags.Fav_callback_flag = (flags >> 6) ? 1 : 0;
    if (Process_metar_text(feed, now, actions) != result || Conditions.No_rows != rows) std::abort();
    for (int i = 1; i <= rows; ++i)
        if (!Same_row(first_table[i], Conditions.MesoData[i])) std::abort();
    return 0;
}
