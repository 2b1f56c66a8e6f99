// The live gateway's translations from the public sources' JSON into the feed
// format: exact unit conversions, report JSON to station block lines, weather
// and cloud groups to the program's condition pictures, forecast codes to the
// forecast strip's texts, place and radar answers, and "N/A" for whatever a
// source leaves out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "feed/condition_icons.h"
#include "live/condition.h"
#include "live/feed_text.h"
#include "live/forecast.h"
#include "live/place.h"
#include "live/radar_site.h"
#include "live/report.h"
#include "live/station_block.h"
#include "live/sun_up.h"
#include "live/units.h"

namespace {

using namespace nimbrel_live;
using Lines = std::vector<std::string>;

TEST(Live_units, ConversionsAreExact) {
    EXPECT_DOUBLE_EQ(fahrenheit_from_celsius(-40.0), -40.0);
    EXPECT_DOUBLE_EQ(fahrenheit_from_celsius(100.0), 212.0);
    EXPECT_DOUBLE_EQ(mph_from_knots(1.0), 1852.0 / 1609.344);
    EXPECT_DOUBLE_EQ(inches_from_hectopascals(33.8638864), 1.0);
    EXPECT_DOUBLE_EQ(humidity_from_dewpoint(21.5, 21.5), 100.0);
}

TEST(Live_units, FeedTextsOfConvertedValues) {
    struct Case {
        Reading value;
        int decimals;
        const char* text;
    } cases[] = {
        {fahrenheit_from_celsius(40.0), 1, "104.0"},   {fahrenheit_from_celsius(-2.8), 1, "27.0"},
        {fahrenheit_from_celsius(37.0), 1, "98.6"},    {fahrenheit_from_celsius(-17.8), 1, "0.0"},
        {fahrenheit_from_celsius(-30.0), 1, "-22.0"},  {mph_from_knots(6), 1, "6.9"},
        {mph_from_knots(17), 1, "19.6"},               {mph_from_knots(100), 1, "115.1"},
        {inches_from_hectopascals(1013.25), 2, "29.92"}, {inches_from_hectopascals(1005.4), 2, "29.69"},
        {inches_from_hectopascals(1017), 2, "30.03"},  {humidity_from_dewpoint(20, 10), 0, "53"},
        {humidity_from_dewpoint(40, -2.8), 0, "7"},    {humidity_from_dewpoint(12.2, 11.1), 0, "93"},
        {humidity_from_dewpoint(-10, -12), 0, "85"},   {humidity_from_dewpoint(25, 26), 0, "100"},
        {std::nullopt, 1, "N/A"},                      {Reading(0.0 / 0.0), 1, "N/A"},
    };
    for (const Case& c : cases) EXPECT_EQ(feed_number(c.value, c.decimals), c.text) << c.text;
}

// A whole report as the reports API sends it.
constexpr const char* kFullReport = R"([{
  "icaoId": "KCMZ", "obsTime": 1718139180, "temp": 40.0, "dewp": -2.8, "wdir": 250,
  "wspd": 6, "wgst": 17, "altim": 1005.4, "precip": 0.04, "wxString": null,
  "lat": 33.7533, "lon": -111.9804, "name": "Copper Mesa Muni, AZ, US",
  "clouds": [{"cover": "FEW", "base": 12000}]}])";

TEST(Live_reports, AReportBecomesAStationBlock) {
    const auto reports = read_reports(kFullReport);
    ASSERT_TRUE(reports);
    ASSERT_EQ(reports->size(), 1u);
    EXPECT_EQ(station_block(reports->front(), -7.0),
              (Lines{"Station:KCMZ", "TZOFFSET:-7", "Time:1718139180", "City:Copper Mesa Muni",
                     "Lat:33.7533", "Lon:-111.9804", "TempF:104.0", "DewpointF:27.0", "Humidity:7",
                     "WindDir:WSW", "WindMPH:6.9", "WindGustMPH:19.6", "PressureIn:29.69",
                     "PrecipRate:0.04"}));
    EXPECT_EQ(reports->front().country, "US");
}

// Every field null, missing or of another type: each reading is "N/A",
// never 0; the lines the program opens a block with stay.
TEST(Live_reports, NullsEverywhereGiveNotAvailable) {
    const char* nulls = R"([{"icaoId": "KNUL", "obsTime": null, "temp": null, "dewp": null,
        "wdir": null, "wspd": null, "wgst": null, "altim": null, "precip": null,
        "wxString": null, "lat": null, "lon": null, "name": null, "clouds": null}])";
    const char* wrong_types = R"([{"icaoId": "KNUL", "obsTime": "soon", "temp": "hot", "dewp": [],
        "wdir": {}, "wspd": "6", "wgst": true, "altim": "1013", "precip": {}, "wxString": 7,
        "lat": "33", "lon": false, "name": 12, "clouds": "FEW"}])";
    const Lines expected{"Station:KNUL",    "Lat:N/A",       "Lon:N/A",         "TempF:N/A",
                         "DewpointF:N/A",   "Humidity:N/A",  "WindDir:N/A",     "WindMPH:N/A",
                         "WindGustMPH:N/A", "PressureIn:N/A", "PrecipRate:N/A"};
    for (const char* json : {nulls, wrong_types}) {
        const auto reports = read_reports(json);
        ASSERT_TRUE(reports && reports->size() == 1) << json;
        EXPECT_EQ(station_block(reports->front(), std::nullopt), expected) << json;
    }
}

TEST(Live_reports, AReportWithoutTemperatureHasNoHumidity) {
    const auto reports = read_reports(R"([{"icaoId": "KTMP", "dewp": 8, "wdir": 90, "wspd": 4}])");
    ASSERT_TRUE(reports);
    const Lines block = station_block(reports->front(), std::nullopt);
    EXPECT_EQ(block[3], "TempF:N/A");
    EXPECT_EQ(block[4], "DewpointF:46.4");
    EXPECT_EQ(block[5], "Humidity:N/A");
    EXPECT_EQ(block[6], "WindDir:East");
}

TEST(Live_reports, WindDirectionNames) {
    struct Case {
        const char* wind;  // the report's "wdir" and "wspd"
        const char* name;
    } cases[] = {
        {R"("wdir": 0, "wspd": 0)", "Calm"},       {R"("wdir": 360, "wspd": 5)", "North"},
        {R"("wdir": 11, "wspd": 5)", "North"},     {R"("wdir": 11.25, "wspd": 5)", "NNE"},
        {R"("wdir": 90, "wspd": 5)", "East"},      {R"("wdir": 250, "wspd": 5)", "WSW"},
        {R"("wdir": 348.75, "wspd": 5)", "North"}, {R"("wdir": 348.7, "wspd": 5)", "NNW"},
        {R"("wdir": "VRB", "wspd": 3)", "Variable"}, {R"("wdir": "VRB", "wspd": 0)", "Calm"},
        {R"("wdir": null, "wspd": 5)", "N/A"},     {R"("wdir": -90, "wspd": 5)", "West"},
    };
    for (const Case& c : cases) {
        const auto reports = read_reports(std::string(R"([{"icaoId": "KW", )") + c.wind + "}]");
        ASSERT_TRUE(reports && reports->size() == 1) << c.wind;
        EXPECT_EQ(wind_direction_name(reports->front()), c.name) << c.wind;
    }
}

TEST(Live_reports, AnswersThatAreNoReports) {
    EXPECT_FALSE(read_reports("{\"error\": \"bad box\"}"));
    EXPECT_FALSE(read_reports("[{\"icaoId\": \"KCMZ\""));  // cut short
    EXPECT_FALSE(read_reports("\x89PNG\r\n\x1a\n"));
    EXPECT_FALSE(read_reports("null"));
    for (const char* none : {"", "  \n", "[]"}) {
        const auto reports = read_reports(none);
        ASSERT_TRUE(reports) << none;
        EXPECT_TRUE(reports->empty()) << none;
    }
}

TEST(Live_reports, EntriesWithoutAStationAreLeftOutAndTheNewestReportOfAStationWins) {
    const auto reports = read_reports(R"([7, "KX", {"temp": 3}, {"icaoId": "K:\n1"},
        {"icaoId": "KOLD", "obsTime": 1000, "temp": 1},
        {"icaoId": "KOLD", "obsTime": 3000, "temp": 3},
        {"icaoId": "KOLD", "obsTime": 2000, "temp": 2}])");
    ASSERT_TRUE(reports);
    ASSERT_EQ(reports->size(), 2u);
    EXPECT_EQ((*reports)[0].id, "K1");  // letters and digits only
    EXPECT_EQ((*reports)[1].id, "KOLD");
    EXPECT_EQ((*reports)[1].temp_c, 3.0);
}

// Weather groups win over clouds, the most severe first; the picture name is
// one the program has a picture and a text for.
TEST(Live_conditions, WeatherAndCloudGroupsGiveTheConditionPicture) {
    using Clouds = std::vector<std::string>;
    struct Case {
        const char* weather;
        Clouds clouds;
        bool day;
        const char* icon;
        const char* text;  // what the program shows for it
    } cases[] = {
        {"", {"CLR"}, true, "sunny", "Sunny"},
        {"", {"SKC"}, false, "clear", "Clear"},
        {"", {"FEW"}, true, "mostlysunny", "Mostly Sunny"},
        {"", {"FEW"}, false, "clear", "Clear"},
        {"", {"SCT"}, true, "partlycloudy", "Partly Cloudy"},
        {"", {"FEW", "BKN"}, true, "mostlycloudy", "Mostly Cloudy"},
        {"", {"SCT", "OVC"}, false, "cloudy", "Cloudy"},
        {"", {"OVX"}, true, "cloudy", "Cloudy"},
        {"-RA BR", {"OVC"}, true, "rain", "Rain"},
        {"+TSRA", {"BKN"}, true, "tstorms", "T-storms"},
        {"VCTS", {"SCT"}, true, "chancetstorms", "Chance T-storms"},
        {"VCSH", {"SCT"}, true, "chancerain", "Chance Rain"},
        {"VCFG", {"FEW"}, true, "mostlysunny", "Mostly Sunny"},
        {"-FZRA", {"OVC"}, true, "sleat", "Sleat"},
        {"PL", {"OVC"}, true, "sleat", "Sleat"},
        {"-RASN", {"OVC"}, true, "sleat", "Sleat"},
        {"-SN", {"OVC"}, true, "flurries", "Flurries"},
        {"+SN BLSN", {"OVC"}, true, "snow", "Snow"},
        {"FG", {"OVX"}, true, "fog", "Fog"},
        {"BR", {"CLR"}, true, "fog", "Fog"},
        {"HZ", {"CLR"}, true, "hazy", "Hazy"},
        {"FU", {}, true, "hazy", "Hazy"},
        {"-DZ", {}, true, "rain", "Rain"},
        {"SQ", {"BKN"}, true, "mostlycloudy", "Mostly Cloudy"},
        {"", {}, true, "unknown", "unknown"},
        {"", {"XYZ"}, true, "unknown", "unknown"},
    };
    for (const Case& c : cases) {
        const std::string icon = condition_icon(c.weather, c.clouds, c.day);
        EXPECT_EQ(icon, c.icon) << c.weather;
        EXPECT_STREQ(Current_condition_for(icon).text, c.text) << icon;
    }
}

TEST(Live_conditions, DayAndNight) {
    // Phoenix, 2024-06-11: 19:00 UTC is noon, 08:00 UTC one in the morning.
    EXPECT_TRUE(sun_is_up(1718132400, 33.45, -112.07));
    EXPECT_FALSE(sun_is_up(1718092800, 33.45, -112.07));
    // London, 2024-12-21: 12:00 UTC day, 18:00 UTC night.
    EXPECT_TRUE(sun_is_up(1734782400, 51.5, -0.12));
    EXPECT_FALSE(sun_is_up(1734804000, 51.5, -0.12));
}

TEST(Live_forecast, WeatherCodesGiveTheForecastStripsTexts) {
    struct Case {
        int code;
        const char* text;
    } cases[] = {
        {0, "Sunny"},    {1, "Mostly Sunny"},  {2, "Partly Cloudy"}, {3, "Cloudy"},
        {45, "Hazy"},    {48, "Hazy"},         {51, "Rain"},         {57, "Sleat"},
        {63, "Rain"},    {67, "Sleat"},        {71, "Flurries"},     {75, "Snow"},
        {77, "Flurries"}, {80, "Chance Rain"}, {82, "Rain"},         {85, "Chance Snow"},
        {86, "Snow"},    {95, "T-storms"},     {99, "T-storms"},     {4, "Unknown"},
        {100, "Unknown"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(Forecast_condition_for(forecast_icon(c.code)), c.text) << c.code;
}

TEST(Live_forecast, WeekdayNames) {
    EXPECT_EQ(weekday_name("2024-06-11"), "Tuesday");
    EXPECT_EQ(weekday_name("1970-01-01"), "Thursday");
    EXPECT_EQ(weekday_name("2000-02-29"), "Tuesday");
    EXPECT_EQ(weekday_name("2100-03-01"), "Monday");
    for (const char* bad : {"", "2024-6-11", "2024/06/11", "2024-13-01", "2024-06-00", "abcd-ef-gh"})
        EXPECT_FALSE(weekday_name(bad)) << bad;
}

TEST(Live_forecast, DaysBecomeTheForecastSection) {
    const auto forecast = read_forecast(R"({"timezone": "America/Phoenix", "utc_offset_seconds": -25200,
        "daily": {"time": ["2024-06-11", "2024-06-12", "2024-06-13", "2024-06-14", "2024-06-15", "2024-06-16"],
                  "weather_code": [0, null, 95, 3, 61, 0],
                  "temperature_2m_max": [40.6, 41.7, null, 39.4, 40.0, 1],
                  "temperature_2m_min": [25.6, 26.7, 26.1, "x", 25.0, 1]}})");
    ASSERT_TRUE(forecast);
    EXPECT_EQ(forecast->timezone, "America/Phoenix");
    EXPECT_EQ(forecast->utc_offset_hours, -7.0);
    EXPECT_EQ(forecast_lines(*forecast),
              (Lines{"FORECAST:",
                     "DayFull:Tuesday", "High:105.1", "Low:78.1", "Icon:sunny",
                     "DayFull:Wednesday", "High:107.1", "Low:80.1", "Icon:unknown",
                     "DayFull:Thursday", "High:N/A", "Low:79.0", "Icon:tstorms",
                     "DayFull:Friday", "High:102.9", "Low:N/A", "Icon:cloudy",
                     "DayFull:Saturday", "High:104.0", "Low:77.0", "Icon:rain"}));
}

TEST(Live_forecast, AnswersThatAreNoForecast) {
    for (const char* bad : {"", "[]", "{\"error\": true, \"reason\": \"bad\"}", "{\"daily\": []}", "{\"daily\""})
        EXPECT_FALSE(read_forecast(bad)) << bad;
    const auto nulls = read_forecast(R"({"timezone": null, "utc_offset_seconds": null,
        "daily": {"time": [null], "weather_code": null}})");
    ASSERT_TRUE(nulls);
    EXPECT_TRUE(nulls->timezone.empty());
    EXPECT_FALSE(nulls->utc_offset_hours);
    EXPECT_EQ(forecast_lines(*nulls),
              (Lines{"FORECAST:", "DayFull:N/A", "High:N/A", "Low:N/A", "Icon:unknown"}));
}

nimbrel_service::FeedPlace Address(const char* rest) {
    return *nimbrel_service::read_feed_place(rest);
}

TEST(Live_places, EachAddressFormHasItsLookup) {
    struct Case {
        const char* rest;
        PlaceQuery::Source source;
        const char* name;
        const char* country;
    } cases[] = {
        {"85377", PlaceQuery::Source::Geocoding, "85377", "US"},
        {"WA/Port_Alder.html", PlaceQuery::Source::Geocoding, "Port Alder", "US"},
        {"gb/Alderwick_Cross.html", PlaceQuery::Source::Geocoding, "Alderwick Cross", "GB"},
        {"global/stations/EGWX.html", PlaceQuery::Source::Airport, "EGWX", ""},
        {"global/stations/Alderwick_Cross.html", PlaceQuery::Source::Geocoding, "Alderwick Cross", ""},
        {"global/stations/03657.html", PlaceQuery::Source::None, "", ""},
        {"ZZZ/Nowhere.html", PlaceQuery::Source::None, "", ""},
    };
    for (const Case& c : cases) {
        const PlaceQuery q = place_query(Address(c.rest));
        EXPECT_EQ(q.source, c.source) << c.rest;
        EXPECT_EQ(q.name, c.name) << c.rest;
        EXPECT_EQ(q.country, c.country) << c.rest;
    }
}

constexpr const char* kGeocoding = R"({"results": [
  {"name": "Port Alder", "latitude": 45.46, "longitude": -123.84, "country_code": "US",
   "admin1": "Oregon", "timezone": "America/Los_Angeles", "postcodes": ["97140"]},
  {"name": "Port Alder Heights", "latitude": 47.2, "longitude": -122.7, "country_code": "US",
   "admin1": "Washington", "timezone": "America/Los_Angeles", "postcodes": ["98368"]},
  {"name": "Port Alder", "latitude": 47.11, "longitude": -122.62, "country_code": "US",
   "admin1": "Washington", "timezone": "America/Los_Angeles"},
  {"name": "Port Alder", "latitude": 50.1, "longitude": -125.2, "country_code": "CA",
   "admin1": "British Columbia", "timezone": "America/Vancouver"},
  {"name": "No Position", "country_code": "US"}
]})";

TEST(Live_places, TheMatchThatIsTheAddressesPlace) {
    const auto results = read_geocoding(kGeocoding);
    ASSERT_TRUE(results);
    ASSERT_EQ(results->size(), 4u);
    struct Case {
        const char* rest;
        const char* city;
        const char* state;
        const char* country;
        double lat;
    } cases[] = {
        {"98368", "Port Alder Heights", "WA", "US", 47.2},  // the match listing the ZIP code
        {"12345", "Port Alder", "OR", "US", 45.46},         // else the first in the US
        {"WA/Port_Alder.html", "Port Alder", "WA", "US", 47.11},
        {"wa/port_alder.html", "Port Alder", "WA", "US", 47.11},
        {"CA/Port_Alder.html", "", "", "", 0},  // California: none there
        {"BC/Port_Alder.html", "", "", "", 0},  // no country "BC"
        {"global/stations/Port_Alder.html", "Port Alder", "OR", "US", 45.46},
    };
    for (const Case& c : cases) {
        const auto place = choose_place(*results, Address(c.rest));
        EXPECT_EQ(place.has_value(), *c.city != '\0') << c.rest;
        if (!place) continue;
        EXPECT_EQ(place->city, c.city) << c.rest;
        EXPECT_EQ(place->state, c.state) << c.rest;
        EXPECT_EQ(place->country, c.country) << c.rest;
        EXPECT_DOUBLE_EQ(place->lat, c.lat) << c.rest;
    }
    EXPECT_EQ(choose_place(*results, Address("global/stations/Port_Alder.html"))->station, "Port_Alder");
}

TEST(Live_places, AnswersWithoutPlaces) {
    EXPECT_FALSE(read_geocoding("[]"));
    EXPECT_FALSE(read_geocoding("{\"results\": [1,"));
    const auto none = read_geocoding("{\"generationtime_ms\": 0.2}");
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
    EXPECT_FALSE(choose_place(*none, Address("85377")));
}

TEST(Live_places, AnAirportIsPlacedByItsReport) {
    const auto reports = read_reports(R"([{"icaoId": "EGWX", "lat": 52.6481, "lon": -1.8954,
        "name": "Alderwick Cross Aerodrome, EN, GB"}, {"icaoId": "EGHX", "lat": 52.4, "lon": -1.7}])");
    const auto place = airport_place(*reports, "EGWX");
    ASSERT_TRUE(place);
    EXPECT_EQ(place->city, "Alderwick Cross Aerodrome");
    EXPECT_EQ(place->country, "GB");
    EXPECT_EQ(place->station, "EGWX");
    EXPECT_FALSE(airport_place(*reports, "EGZZ"));
    EXPECT_FALSE(airport_place(*read_reports(R"([{"icaoId": "EGWX"}])"), "EGWX"));
}

TEST(Live_radar, TheRadarSiteAndTheState) {
    struct Case {
        const char* json;
        bool read;
        const char* nexrad;
        const char* state;
    } cases[] = {
        {R"({"properties": {"radarStation": "KIWA", "relativeLocation": {"properties": {"state": "AZ"}}}})",
         true, "IWA", "AZ"},
        {R"({"properties": {"radarStation": "PHKI"}})", true, "HKI", ""},
        {R"({"properties": {"radarStation": null, "relativeLocation": null}})", true, "", ""},
        {R"({"properties": {"radarStation": "K/../X"}})", true, "KX", ""},
        {R"({"title": "Data Unavailable For Requested Point", "status": 404})", false, "", ""},
        {"<html>", false, "", ""},
    };
    for (const Case& c : cases) {
        const auto site = read_points(c.json);
        EXPECT_EQ(site.has_value(), c.read) << c.json;
        if (!site) continue;
        EXPECT_EQ(site->nexrad, c.nexrad) << c.json;
        EXPECT_EQ(site->state, c.state) << c.json;
    }
}

// A source's text never starts another key, another line or an error page.
TEST(Live_feed_text, SourceTextsAreMadeFitForOneLine) {
    struct Case {
        std::string in;
        const char* out;
    } cases[] = {
        {"Copper Mesa Muni", "Copper Mesa Muni"},
        {"Foo Station: Bar", "Foo Station Bar"},
        {"Line\nTempF:200", "Line TempF 200"},
        {"  many   blanks\t", "many blanks"},
        {"Z\xC3\xBCrich", "Z\xFCrich"},                 // Latin-1, as the feed is
        {"\xE6\x9D\xB1\xE4\xBA\xAC Tokyo", "?? Tokyo"},  // beyond it
        {"bad \xFF byte", "bad ? byte"},
        {"An Internal Server Error field", ""},
        {"RESULTS=list", "RESULTS list"},
        {std::string(300, 'x'), "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"},
    };
    for (const Case& c : cases) EXPECT_EQ(feed_text(c.in), c.out) << c.in;
    EXPECT_EQ(feed_word("Port_Alder/../x y"), "Port_Alderxy");
}

}  // namespace
