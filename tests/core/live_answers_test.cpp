// The live gateway's answers over sources scripted in memory: the program's
// own parser reads the feed it writes; the books keep the sources' answers
// for their ages and the budget of requests holds; failing, busy, silent and
// unreadable sources never bring invented readings; favourites' station
// answers.
#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include <nlohmann/json.hpp>
#include <thread>

#include "feed/feed_lines.h"
#include "live/live_weather.h"
#include "store/favourite_feed.h"
#include "live/source.h"
#include "metar_test_support.h"

namespace {

using nimbrel_live::Fetched;
using nimbrel_service::QueryParams;

std::string Recorded(const std::string& file) {
    std::ifstream in(std::string(NIMBREL_FIXTURES) + "/../live/recorded/" + file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

Fetched Ok(std::string body) { return {Fetched::Outcome::Answer, 200, std::move(body), 0}; }

// Days since 1970 of a "YYYY-MM-DD" in `url` after `key`, or -1.
long Day_in(const std::string& url, const std::string& key) {
    const std::size_t at = url.find(key);
    int y = 0, m = 0, d = 0;
    if (at == std::string::npos || std::sscanf(url.c_str() + at + key.size(), "%4d-%2d-%2d", &y, &m, &d) != 3)
        return -1;
    std::tm t{};
    t.tm_year = y - 1900;
    t.tm_mon = m - 1;
    t.tm_mday = d;
    return static_cast<long>(timegm(&t) / 86400);
}

// Daily values for the almanac's requests: the dates asked (the archive's
// range, or the forecast's past days up to the recorded day), every day
// 20 C / 10 C and 1 mm.
std::string Daily_answer(const std::string& url) {
    long first = Day_in(url, "start_date="), last = Day_in(url, "end_date=");
    if (first < 0) {
        last = static_cast<long>(1718139600 / 86400);
        first = last - 92;
    }
    std::string times, highs, lows, rain;
    for (long day = first; day <= last; ++day) {
        const std::time_t at = static_cast<std::time_t>(day) * 86400;
        char date[16];
        std::strftime(date, sizeof date, "%Y-%m-%d", std::gmtime(&at));
        const char* comma = day > first ? "," : "";
        times += comma + std::string("\"") + date + "\"";
        highs += comma + std::string("20");
        lows += comma + std::string("10");
        rain += comma + std::string("1");
    }
    return "{\"daily\": {\"time\": [" + times + "], \"temperature_2m_max\": [" + highs +
           "], \"temperature_2m_min\": [" + lows + "], \"precipitation_sum\": [" + rain + "]}}";
}

// The four sources of Copper Mesa (ZIP 85377) and Alder Creek (89442), from
// the recorded answers; a source's answer can be replaced.
class Scripted_upstream final : public nimbrel_live::Upstream {
public:
    Fetched get(const std::string& url, const std::string&) override {
        std::lock_guard<std::mutex> lock(mutex_);
        urls_.push_back(url);
        const std::string source = Source_of(url);
        auto set = answers_.find(source);
        if (set != answers_.end()) return set->second;
        if (source == "geocoding") {
            for (const char* zip : {"85377", "89442"})
                if (url.find(std::string("name=") + zip) != std::string::npos)
                    return Ok(Recorded(std::string("geocoding/") + zip + "@us.json"));
            return Ok("{\"generationtime_ms\": 0.2}");
        }
        if (source == "reports" && url.find("ids=") != std::string::npos) return Ok(Reports_of(url));
        if (source == "reports" && url.find("bbox=52") != std::string::npos)
            return Ok(Recorded("reports/alderwick_cross.json"));
        if (source == "reports")
            return Ok(Recorded(url.find("bbox=39") != std::string::npos ? "reports/alder_creek.json"
                                                                        : "reports/copper_mesa.json"));
        if (source == "forecast") return Ok(Recorded("forecast/copper_mesa.json"));
        if (source == "alerts") return Ok(Recorded("alerts/copper_mesa.json"));
        if (source == "almanac") return Ok(Daily_answer(url));
        return Ok(Recorded("points/copper_mesa.json"));
    }

    void Set(const std::string& source, Fetched answer) {
        std::lock_guard<std::mutex> lock(mutex_);
        answers_[source] = std::move(answer);
    }
    void Clear() {
        std::lock_guard<std::mutex> lock(mutex_);
        answers_.clear();
    }
    int Count(const std::string& source) const {
        std::lock_guard<std::mutex> lock(mutex_);
        int n = 0;
        for (const std::string& url : urls_) n += Source_of(url) == source;
        return n;
    }
    int Total() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return static_cast<int>(urls_.size());
    }
    // The requests of the home feed's own sources.
    int Feed_total() const { return Count("geocoding") + Count("reports") + Count("forecast") + Count("points"); }
    std::string Last() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return urls_.empty() ? "" : urls_.back();
    }

    // The recorded reports of the ids an address asks for ("ids=A%2CB").
    static std::string Reports_of(const std::string& url) {
        std::string ids = url.substr(url.find("ids=") + 4);
        ids = ids.substr(0, ids.find('&'));
        for (std::size_t at = ids.find("%2C"); at != std::string::npos; at = ids.find("%2C")) ids.replace(at, 3, ",");
        nlohmann::json found = nlohmann::json::array();
        for (const char* place : {"copper_mesa", "port_alder", "alderwick_cross"}) {
            for (const auto& report : nlohmann::json::parse(Recorded(std::string("reports/") + place + ".json"))) {
                const std::string id = report.value("icaoId", "");
                if (("," + ids + ",").find("," + id + ",") != std::string::npos) found.push_back(report);
            }
        }
        return found.dump();
    }

    static std::string Source_of(const std::string& url) {
        if (url.find("/v1/search") != std::string::npos) return "geocoding";
        if (url.find("/api/data/metar") != std::string::npos) return "reports";
        if (url.find("/v1/archive") != std::string::npos || url.find("past_days=") != std::string::npos)
            return "almanac";
        if (url.find("/v1/forecast") != std::string::npos) return "forecast";
        if (url.find("/alerts/active") != std::string::npos) return "alerts";
        return "points";
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> urls_;
    std::map<std::string, Fetched> answers_;
};

constexpr std::time_t Start = 1718139600;  // when the answers were recorded
const char* const Home_query = "METAR=1&PWS=1&almanac=1&5DayFct=1&client=";

QueryParams Params(const std::string& query) {
    QueryParams params;
    std::istringstream pairs(query);
    std::string pair;
    while (std::getline(pairs, pair, '&')) {
        const std::size_t eq = pair.find('=');
        params.emplace(pair.substr(0, eq), eq == std::string::npos ? "" : pair.substr(eq + 1));
    }
    return params;
}

class Live_answers : public Metar_test {
protected:
    nimbrel_service::Answer Ask(const std::string& path, const std::string& query = Home_query) {
        return weather_.answer(path, Params(query));
    }
    nimbrel_service::Answer Home() { return Ask("auto/tessaly/85377"); }
    void Wait_minutes(int minutes) { now_ += minutes * 60; }

    Scripted_upstream upstream_;
    std::time_t now_ = Start;
    nimbrel_live::LiveWeather weather_{nimbrel_live::GatewaySettings{}, upstream_, [this] { return now_; }};
};

TEST_F(Live_answers, TheProgramReadsTheHomeFeed) {
    const auto answer = Home();
    ASSERT_EQ(answer.status, 200) << answer.body;
    ASSERT_EQ(Parse(answer.body, Start), 1) << answer.body;
    EXPECT_EQ(Shown_location.City, "Copper Mesa");
    EXPECT_EQ(Shown_location.State, "AZ");
    EXPECT_EQ(Shown_location.Nexrad, "IWA");
    EXPECT_EQ(Shown_location.Radregion, "sw");
    EXPECT_EQ(Shown_location.TZName, "America/Phoenix");
    EXPECT_EQ(Conditions.Cicon, "mostlysunny");  // KCMZ's few clouds at two in the afternoon
    // The three airports within the radius, nearest first; the one 98 miles
    // away and KCMZ's older report are left out.
    ASSERT_EQ(Conditions.No_rows, 3);
    const char* ids[] = {"KCMZ", "KPNJ", "KSQW"};
    for (int row = 1; row <= 3; ++row) EXPECT_EQ(Conditions.MesoData[row].id, ids[row - 1]);
    EXPECT_FLOAT_EQ(Conditions.MesoData[1].temp_f, 104.0f);
    EXPECT_FLOAT_EQ(Conditions.MesoData[1].humidity_pct, 7.0f);
    EXPECT_FLOAT_EQ(Conditions.MesoData[1].tz_hours, 7.0f);
    EXPECT_FLOAT_EQ(Conditions.MesoData[1].age_hours, (Start - 1718139180) / 3600.0f);
    EXPECT_EQ(Conditions.MesoData[2].wind_dir_name, "Variable");
    EXPECT_EQ(Conditions.MesoData[2].baro, Missing_value);
    EXPECT_EQ(Conditions.MesoData[1].gust, Missing_value);
    EXPECT_LT(Conditions.MesoData[1].distance_mi, Conditions.MesoData[2].distance_mi);
    EXPECT_LT(Conditions.MesoData[2].distance_mi, Conditions.MesoData[3].distance_mi);
    for (int day = 1; day <= 5; ++day) EXPECT_FALSE(Conditions.Fday[day].empty()) << day;
    EXPECT_EQ(Conditions.Fday[1], "Tuesday");
    EXPECT_EQ(Conditions.Fhi[1], "105");
    EXPECT_EQ(Conditions.Ficon[4], "partlycloudy");
}

TEST_F(Live_answers, APlaceWithoutReportsStillHasItsHeaderAndForecast) {
    const auto answer = Ask("auto/tessaly/89442");
    ASSERT_EQ(answer.status, 200);
    ASSERT_EQ(Parse(answer.body, Start), 1) << answer.body;
    EXPECT_EQ(Shown_location.City, "Alder Creek");
    EXPECT_EQ(Conditions.No_rows, 0);
    EXPECT_EQ(Conditions.Cicon, "unknown");
    EXPECT_FALSE(Conditions.Fday[5].empty());
}

// At the default refresh of every 15 minutes a home feed costs the place
// lookup and the radar site once, the reports at each refresh and the
// forecast once an hour: at most 12 requests in any hour. Its advisories
// cost one request at each refresh, its almanac the climate and the
// precipitation to date once a day.
TEST_F(Live_answers, AHomeAtTheDefaultIntervalStaysWithinTwelveRequestsAnHour) {
    int before = 0, advisories_before = 0;
    for (int hour = 0; hour < 3; ++hour) {
        for (int quarter = 0; quarter < 4; ++quarter) {
            ASSERT_EQ(Home().status, 200);
            Ask("auto/tessaly/85377", "Warning=1");  // the advisories, asked at each refresh
            Wait_minutes(15);
        }
        EXPECT_LE(upstream_.Feed_total() - before, 12) << "hour " << hour;
        EXPECT_EQ(upstream_.Count("alerts") - advisories_before, 4) << "hour " << hour;
        before = upstream_.Feed_total();
        advisories_before = upstream_.Count("alerts");
    }
    EXPECT_EQ(upstream_.Count("geocoding"), 1);
    EXPECT_EQ(upstream_.Count("points"), 1);
    EXPECT_EQ(upstream_.Count("forecast"), 3);
    EXPECT_EQ(upstream_.Count("reports"), 12);
    // The climate (the archive since 1940), the precipitation's past days
    // and the year's days before them: once for the day.
    EXPECT_EQ(upstream_.Count("almanac"), 3);
}

TEST_F(Live_answers, EachSourcesAnswerIsKeptForItsAge) {
    Home();
    EXPECT_EQ(upstream_.Feed_total(), 4);
    Wait_minutes(9);
    Home();
    EXPECT_EQ(upstream_.Feed_total(), 4) << "every answer still fresh";
    Wait_minutes(2);
    Home();
    EXPECT_EQ(upstream_.Count("reports"), 2) << "reports older than 10 minutes";
    EXPECT_EQ(upstream_.Count("forecast"), 1);
    Wait_minutes(50);
    Home();
    EXPECT_EQ(upstream_.Count("forecast"), 2) << "a forecast older than an hour";
    EXPECT_EQ(upstream_.Count("geocoding") + upstream_.Count("points"), 2) << "kept for the run";
}

// A source that fails in any way: the kept answer serves while it is young
// enough, then the gateway answers 503 (the program keeps its last data); the
// source is not asked again until its back-off has passed.
TEST_F(Live_answers, AFailingSourceServesTheKeptAnswerThenNothing) {
    const Fetched failures[] = {
        {Fetched::Outcome::Throttled, 429, "", 120},
        {Fetched::Outcome::Throttled, 503, "", 0},
        {Fetched::Outcome::Failed, 0, "", 0},  // no answer, time-out, too large
        Ok("<html>busy</html>"),               // unreadable
        Ok("{\"results\": [{\"icaoId\": 1}]}"),
    };
    for (const Fetched& failure : failures) {
        Scripted_upstream upstream;
        std::time_t now = Start;
        nimbrel_live::LiveWeather weather({}, upstream, [&] { return now; });
        const std::string good = weather.answer("auto/tessaly/85377", Params(Home_query)).body;
        upstream.Set("reports", failure);
        now += 11 * 60;
        const auto kept = weather.answer("auto/tessaly/85377", Params(Home_query));
        EXPECT_EQ(kept.status, 200) << failure.status;
        EXPECT_EQ(kept.body, good) << "the kept reports, not new ones";
        const int asked = upstream.Count("reports");
        now += 30;
        weather.answer("auto/tessaly/85377", Params(Home_query));
        EXPECT_EQ(upstream.Count("reports"), asked) << "backing off";
        now += 60 * 60;
        const auto late = weather.answer("auto/tessaly/85377", Params(Home_query));
        EXPECT_EQ(late.status, 503) << failure.status;
        EXPECT_EQ(late.body.find("TempF"), std::string::npos);
        EXPECT_EQ(late.body.find("Internal Server Error"), std::string::npos);
    }
}

TEST_F(Live_answers, ARetryAfterLongerThanTheBackOffIsHonoured) {
    EXPECT_EQ(nimbrel_live::Source::back_off_seconds(1, 0), 60);
    EXPECT_EQ(nimbrel_live::Source::back_off_seconds(3, 0), 240);
    EXPECT_EQ(nimbrel_live::Source::back_off_seconds(40, 0), 1800);
    EXPECT_EQ(nimbrel_live::Source::back_off_seconds(1, 900), 900);
    EXPECT_EQ(nimbrel_live::Source::back_off_seconds(1, 99999), 3600);
    upstream_.Set("geocoding", {Fetched::Outcome::Throttled, 429, "", 900});
    EXPECT_EQ(Home().status, 503);
    upstream_.Clear();
    Wait_minutes(14);
    EXPECT_EQ(Home().status, 503);
    EXPECT_EQ(upstream_.Count("geocoding"), 1);
    Wait_minutes(2);
    EXPECT_EQ(Home().status, 200);
}

TEST_F(Live_answers, WithoutAForecastTheFeedHasNoForecastSection) {
    upstream_.Set("forecast", {Fetched::Outcome::Throttled, 500, "", 0});
    const auto answer = Home();
    ASSERT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body.find("FORECAST:"), std::string::npos);
    EXPECT_EQ(answer.body.find("TZOFFSET"), std::string::npos) << "the offset comes with the forecast";
    EXPECT_EQ(Parse(answer.body, Start), 1);
}

TEST_F(Live_answers, AnUnknownPlaceIsAskedOnceAndAnswersCityNotFound) {
    for (int i = 0; i < 3; ++i) {
        const auto answer = Ask("auto/tessaly/99999");
        EXPECT_EQ(answer.status, 404);
        EXPECT_NE(answer.body.find("city not found"), std::string::npos);
    }
    EXPECT_EQ(upstream_.Total(), 1);
    EXPECT_EQ(Ask("auto/tessaly/global/stations/03657.html").status, 404) << "no source for station numbers";
    EXPECT_EQ(Ask("auto/tessaly/123").status, 404);
    EXPECT_EQ(upstream_.Total(), 1);
}

// A box of 400 reports (the most the reports API gives): at most the 200
// nearest become station blocks, all within the radius.
TEST_F(Live_answers, ABoxOfFourHundredReports) {
    std::string many = "[";
    for (int i = 0; i < 400; ++i) {
        const double lat = 33.7914 + (i % 20 - 10) * 0.03, lon = -111.9637 + (i / 20 - 10) * 0.03;
        many += (i ? "," : "") + std::string("{\"icaoId\": \"K") + std::to_string(1000 + i) +
                "\", \"temp\": 20, \"lat\": " + std::to_string(lat) + ", \"lon\": " + std::to_string(lon) + "}";
    }
    upstream_.Set("reports", Ok(many + "]"));
    const auto answer = Home();
    ASSERT_EQ(answer.status, 200);
    ASSERT_EQ(Parse(answer.body, Start), 1);
    EXPECT_EQ(Conditions.No_rows, 200);
    for (int row = 1; row <= Conditions.No_rows; ++row) EXPECT_LE(Conditions.MesoData[row].distance_mi, 40.0f) << row;
}

TEST_F(Live_answers, FavouritesStationAnswers) {
    const auto airport = Ask("auto/tessaly/85377", "METAR=1&STATION=KSQW");
    ASSERT_EQ(airport.status, 200);
    EXPECT_EQ(airport.body.rfind("Station:KSQW\n", 0), 0u) << airport.body;
    EXPECT_EQ(airport.body.find("KCMZ"), std::string::npos);
    EXPECT_EQ(airport.body.find("FORECAST"), std::string::npos);
    EXPECT_EQ(upstream_.Count("forecast") + upstream_.Count("points"), 0);

    EXPECT_EQ(Ask("auto/tessaly/85377", "METAR=1&STATION=KZZZ").status, 404);

    const int asked = upstream_.Total();
    const auto personal = Ask("auto/tessaly/85377", "PWS=1&PWSSTATION=KAZ%0A123");
    EXPECT_EQ(upstream_.Total(), asked) << "personal stations have no source";
    EXPECT_EQ(personal.body,
              "StationID:KAZ0A123\nTempF:N/A\nDewpointF:N/A\nHumidity:N/A\nWindDir:N/A\nWindMPH:N/A\n"
              "WindGustMPH:N/A\nPressureIn:N/A\nPrecipRate:N/A\n");
}

// Every favourite address form of the program, as its favourites' reader
// takes the answer: an airport by its id wherever the home was, a personal
// station (no public source) with its readings missing, an airport abroad
// (the address names no station) as the place's own airport.
TEST_F(Live_answers, EveryFavouriteAddressForm) {
    const struct {
        const char* path;
        const char* query;
        const char* id;
        bool readings;
    } cases[] = {
        {"auto/tessaly/85377", "METAR=1&STATION=KSQW", "KSQW", true},
        {"auto/tessaly/85377", "METAR=1&STATION=KPAQ", "KPAQ", true},  // an airport far from this home
        {"auto/tessaly/85377", "PWS=1&PWSSTATION=KAZCAREF12", "KAZCAREF12", false},
        {"auto/tessaly/AZ/Copper_Mesa.html", "METAR=1&STATION=KCMZ", "KCMZ", true},
        {"auto/tessaly/AZ/Copper_Mesa.html", "PWS=1&PWSSTATION=MCMZ4", "MCMZ4", false},
        {"auto/tessaly/global/stations/EGWX.html", "METAR=1", "EGWX", true},
        {"auto/tessaly/global/stations/EGWX.html", "PWS=1&PWSSTATION=IALDERW3", "IALDERW3", false},
    };
    for (const auto& c : cases) {
        const auto answer = Ask(c.path, c.query);
        ASSERT_EQ(answer.status, 200) << c.path << "?" << c.query << "\n" << answer.body;
        const std::string address = std::string("http://127.0.0.1:8470/") + c.path + "?" + c.query;
        StationData record{};
        Feed_text_lines lines(answer.body);
        Read_favourite_feed(lines, address, record);
        EXPECT_EQ(record.id, c.id) << c.path << "?" << c.query;
        const std::string summary = Summary_for(record).text.str();
        const bool any_number = summary.find_first_of("0123456789") != std::string::npos;
        if (c.readings) {
            EXPECT_NE(record.temp_f, Missing_value) << c.id;
            EXPECT_TRUE(any_number) << c.id << ": " << summary;
            EXPECT_EQ(answer.body.find("Station:", 1), std::string::npos) << "one block\n" << answer.body;
        } else {
            // Every reading shows "---", on grey.
            EXPECT_EQ(record.temp_f, Missing_value) << c.id;
            EXPECT_FALSE(any_number) << c.id << ": " << summary;
            EXPECT_EQ(Summary_for(record).colour, Favourite_grey) << c.id;
        }
    }
}

// The program asks for its eight favourites at once: those the home's box
// brought are answered without a request, the others in one request of
// their ids.
TEST_F(Live_answers, FavouritesAreAskedTogether) {
    ASSERT_EQ(Home().status, 200);
    const int before = upstream_.Count("reports");
    const char* ids[] = {"KCMZ", "KSQW", "KPNJ", "KPAQ", "KHBY", "EGWX", "EGHX", "KZZZ"};
    std::vector<std::thread> asking;
    std::vector<int> statuses(8);
    for (int i = 0; i < 8; ++i)
        asking.emplace_back([&, i] {
            statuses[i] = Ask("auto/tessaly/85377", std::string("METAR=1&STATION=") + ids[i]).status;
        });
    for (std::thread& t : asking) t.join();
    for (int i = 0; i < 7; ++i) EXPECT_EQ(statuses[i], 200) << ids[i];
    EXPECT_EQ(statuses[7], 404) << "no report of this id";
    EXPECT_EQ(upstream_.Count("reports") - before, 1);
    const std::string asked = upstream_.Last();
    for (const char* id : {"KPAQ", "KHBY", "EGWX", "EGHX", "KZZZ"}) EXPECT_NE(asked.find(id), std::string::npos) << id;
    for (const char* id : {"KCMZ", "KSQW", "KPNJ"}) EXPECT_EQ(asked.find(id), std::string::npos) << id;
    // Again within ten minutes: kept.
    Wait_minutes(5);
    EXPECT_EQ(Ask("auto/tessaly/85377", "METAR=1&STATION=KPAQ").status, 200);
    EXPECT_EQ(upstream_.Count("reports") - before, 1);
}

// A home at the default interval with eight favourites: four airports in the
// home's box cost nothing of their own, the four far away one request of
// their ids at each refresh. In every hour after the first: the home feed's
// reports and forecast, the advisories, and those ids.
TEST_F(Live_answers, AHomeWithEightFavouritesAtTheDefaultInterval) {
    const char* ids[] = {"KCMZ", "KSQW", "KPNJ", "KFAR", "KPAQ", "KHBY", "EGWX", "EGHX"};
    std::vector<int> per_hour;
    int before = 0;
    for (int hour = 0; hour < 3; ++hour) {
        for (int quarter = 0; quarter < 4; ++quarter) {
            ASSERT_EQ(Home().status, 200);
            Ask("auto/tessaly/85377", "Warning=1");
            std::vector<std::thread> asking;
            for (const char* id : ids)
                asking.emplace_back([this, id] { Ask("auto/tessaly/85377", std::string("METAR=1&STATION=") + id); });
            for (std::thread& t : asking) t.join();
            const std::string asked = upstream_.Last();
            EXPECT_NE(asked.find("ids="), std::string::npos) << asked;
            for (const char* far : {"KPAQ", "KHBY", "EGWX", "EGHX"}) EXPECT_NE(asked.find(far), std::string::npos);
            Wait_minutes(15);
        }
        per_hour.push_back(upstream_.Total() - before);
        before = upstream_.Total();
    }
    EXPECT_EQ(upstream_.Count("reports"), 3 * 8) << "a box and the far ids at each refresh";
    EXPECT_EQ(upstream_.Count("alerts"), 3 * 4);
    // The place, its radar site and its almanac once; the forecast hourly.
    EXPECT_EQ(per_hour, (std::vector<int>{8 + 4 + 1 + 1 + 1 + 3, 8 + 4 + 1, 8 + 4 + 1}));
}

// Values from the address go into the sources' addresses encoded: no city
// name adds a parameter or changes the path.
TEST_F(Live_answers, AddressValuesCannotChangeTheSourcesAddresses) {
    Ask("auto/tessaly/AZ/Mesa&count=1000#x.html");
    EXPECT_NE(upstream_.Last().find("name=Mesa%26count%3D1000%23x&count=50"), std::string::npos)
        << upstream_.Last();
    Ask("auto/tessaly/global/stations/../../etc?x=1.html");
    const std::string asked = upstream_.Last();
    EXPECT_EQ(asked.rfind("https://geocoding-api.open-meteo.com/v1/search?name=..%2F..%2Fetc%3Fx%3D1&", 0), 0u)
        << asked;
}

TEST_F(Live_answers, OtherAddressesAreNotFound) {
    for (const char* path : {"favicon.ico", "cgi-bin/other", "data/640x480/2xus_zz.gif", "Nimbrel/other.gif",
                             "autoasp/tessaly/other.php"})
        EXPECT_EQ(Ask(path, "").status, 404) << path;
    EXPECT_EQ(upstream_.Total(), 0);
}

}  // namespace
