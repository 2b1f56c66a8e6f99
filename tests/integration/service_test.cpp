// The sample weather service answers each address form with the right place,
// in the forms the client's parsers read, with observation times brought up
// to the moment of serving.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "integration/service_client.h"
#include "service/time_shift.h"
#include "service/weather_service.h"
#include "support/event_wait.h"

using nimbrel_service::WeatherService;
using service_test::feed_value;
using service_test::raw_get;

namespace {

const std::string kFeedQuery = "?METAR=1&PWS=1&almanac=1&5DayFct=1&client=tessaly";
const std::string kGlobalQuery = "?METAR=1&PWS=1&5DayFct=1&client=tessaly";
const std::string kSearch = "/cgi-bin/findweather/getForecast?brand=tessaly&query=";

std::string sample_file(const std::string& name) {
    std::ifstream in(nimbrel_service::default_samples_folder() + "/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> values_of(const std::string& text, const std::string& key) {
    std::vector<std::string> values;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(key, 0) == 0) values.push_back(line.substr(key.size()));
    }
    return values;
}

class ServiceTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(service.start()) << service.error(); }
    service_test::RawReply get(const std::string& target) { return raw_get(service.port(), target); }

    WeatherService service;
};

struct AddressCase {
    const char* what;
    std::string target;
    int status;
    std::vector<std::string> present;
    std::vector<std::string> absent;
};

TEST_F(ServiceTest, EachAddressFormAnswersItsPlace) {
    const AddressCase cases[] = {
        {"ZIP code", "/auto/tessaly/85377" + kFeedQuery, 200,
         {"City:Copper Mesa\n", "State:AZ\n", "RADREGION:sw\n", "METAR:\n", "AverageHigh:", "StationID:", "Station:KCMZ\n", "FORECAST:\n"},
         {"{base}"}},
        {"city and state, any client code", "/auto/tessaly/KS/Millbrook_Falls.html?METAR=1&PWS=1&almanac=1&5DayFct=1&client=", 200,
         {"City:Millbrook Falls\n", "METAR:\n", "Station:KMBF\n", "DayFull:"}, {}},
        {"international station asks for no almanac", "/auto/tessaly/global/stations/03657.html" + kGlobalQuery, 200,
         {"City:Alderwick Cross\n", "WMO:03657\n", "METAR:\n", "Station:EGWX\n", "FORECAST:\n"}, {"AverageHigh:"}},
        {"search for a city and state", kSearch + "Copper+Mesa++AZ", 200,
         {"City:Copper Mesa\n", "RADREGION:sw\n"}, {"METAR:"}},
        {"search for a ZIP code", kSearch + "98368", 200, {"City:Port Alder\n"}, {"METAR:"}},
        {"search for an airport", kSearch + "KMBF", 200, {"City:Millbrook Falls\n"}, {"METAR:"}},
        {"search for a city and country", kSearch + "Penhallow_Quay,UK", 200,
         {"City:Penhallow Quay\n", "WMO:03823\n", "RADREGION:"}, {"METAR:", "State:"}},
        {"advisories by ZIP code", "/auto/tessaly/67544?Warning=1", 200, {"WarningType:TOR"}, {}},
        {"advisories by city", "/auto/tessaly/AZ/Copper_Mesa.html?Warning=1", 200, {"WarningType:HEA"}, {}},
        {"no advisories abroad", "/auto/tessaly/global/stations/03657.html?Warning=1", 200, {}, {"WarningType:"}},
        {"favourite airport", "/auto/tessaly/85377?METAR=1&STATION=KSQW", 200,
         {"Station:KSQW\n", "TempF:"}, {"Station:KCMZ", "StationID:", "METAR:"}},
        {"favourite personal station", "/auto/tessaly/WA/Port_Alder.html?PWS=1&PWSSTATION=KWAPORTA53", 200,
         {"StationID:KWAPORTA53\n", "WindDir:S\n", "TempF:"}, {"Station:K", "WindDir:South\n", "WindDir:North\n"}},
        {"favourite airport abroad", "/auto/tessaly/global/stations/03823.html?METAR=1", 200,
         {"Station:EGPQ\n"}, {"StationID:"}},
        {"brand preferences", "/autoasp/tessaly/brandprefs.php?brand=tessaly", 200,
         {"File.application.title=Nimbrel - Tessaly Weather\n", "Global.url.base=http://127.0.0.1:"}, {"{base}"}},
        {"version file", "/autoasp/downloads/upgrade.html", 200, {"Nimbrel,1.10,http://127.0.0.1:"}, {}},
        {"right-hand pane", "/auto/tessaly/AZ/Copper_Mesa.html?PROMO=RIGHT", 200, {"Copper Mesa, AZ"}, {"METAR:"}},
        {"right-hand pane of a place not in the samples (the brand's default)",
         "/auto/tessaly/CA/San_Francisco.html?PROMO=RIGHT", 200, {"San Francisco, CA"},
         {"auto/tessaly", "<h2>"}},
        {"any other page is a small plain page", "/autoasp/tessaly/NimbrelFAQ.asp", 200,
         {"<small>autoasp/tessaly/NimbrelFAQ.asp</small>"}, {"<h2>"}},
        {"unknown ZIP code", "/auto/tessaly/00001" + kFeedQuery, 404, {}, {"METAR:"}},
        {"unknown station number", "/auto/tessaly/global/stations/99998.html" + kGlobalQuery, 404, {}, {"METAR:"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto reply = get(c.target);
        EXPECT_EQ(reply.status, c.status);
        for (const auto& text : c.present) EXPECT_NE(reply.body.find(text), std::string::npos) << text;
        for (const auto& text : c.absent) EXPECT_EQ(reply.body.find(text), std::string::npos) << text;
    }
}

TEST_F(ServiceTest, SearchOutcomesTakeTheFormsTheParserLooksFor) {
    struct Case {
        const char* query;
        int status;
        const char* marker;
    } const cases[] = {
        {"alder", 200, "RESULTS=list"},
        {"Kansas", 200, "/Region/"},
        {"Atlantis", 200, "city not found"},
        {"server+error", 500, "Internal Server Error"},
        {"unavailable", 503, "The page cannot be displayed"},
        {"Millbrook+Falls", 200, "RADREGION:c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        auto reply = get(kSearch + c.query);
        EXPECT_EQ(reply.status, c.status);
        EXPECT_NE(reply.body.find(c.marker), std::string::npos);
    }
}

// Every place a list offers can be fetched the way the client then builds
// its address: by ZIP code, else city and state, else station number, else
// a search by city and country.
TEST_F(ServiceTest, EveryListedPlaceLeadsToItsFeed) {
    for (const char* query : {"alder", "United+Kingdom"}) {
        auto list = get(kSearch + query).body;
        const std::regex entry(R"(DB\.(\d+)\.city=(\S+))");
        for (std::sregex_iterator it(list.begin(), list.end(), entry), end; it != end; ++it) {
            const std::string n = (*it)[1], city = (*it)[2];
            const std::string zip = feed_value(list, "DB." + n + ".zip="),
                              state = feed_value(list, "DB." + n + ".state="),
                              country = feed_value(list, "DB." + n + ".country="),
                              wmo = feed_value(list, "DB." + n + ".wmo=");
            SCOPED_TRACE(city);
            std::string target;
            if (zip != "00000" && country == "US") target = "/auto/tessaly/" + zip + kFeedQuery;
            else if (!state.empty() && country == "US") target = "/auto/tessaly/" + state + "/" + city + ".html" + kFeedQuery;
            else if (wmo != "99999") target = "/auto/tessaly/global/stations/" + wmo + ".html" + kGlobalQuery;
            else target = kSearch + city + "," + country;
            auto reply = get(target);
            EXPECT_EQ(reply.status, 200) << target;
            std::string shown = city;
            for (char& c : shown) c = c == '_' ? ' ' : c;
            EXPECT_EQ(feed_value(reply.body, "City:"), shown) << target;
        }
    }
}

TEST(ServiceTimes, ObservationTimesAndWeekdaysMoveToTheMomentOfServing) {
    // Three days and five hours after the samples were captured: Tuesday
    // 14:00 in Copper Mesa (UTC-7) becomes Friday 19:00.
    const std::time_t now = nimbrel_service::kSampleCaptureTime + 3 * 86400 + 5 * 3600;
    nimbrel_service::ServiceOptions options;
    options.clock = [now] { return now; };
    WeatherService service(options);
    ASSERT_TRUE(service.start()) << service.error();

    const auto served = raw_get(service.port(), "/auto/tessaly/85377" + kFeedQuery).body;
    const auto sample = sample_file("feeds/copper_mesa.txt");
    const auto served_times = values_of(served, "Time:");
    const auto sample_times = values_of(sample, "Time:");
    ASSERT_EQ(served_times.size(), sample_times.size());
    ASSERT_FALSE(served_times.empty());
    for (std::size_t i = 0; i < served_times.size(); ++i) {
        EXPECT_EQ(std::stoll(served_times[i]) - std::stoll(sample_times[i]),
                  now - nimbrel_service::kSampleCaptureTime);
        EXPECT_LE(std::stoll(served_times[i]), now);
    }
    EXPECT_EQ(values_of(sample, "DayFull:").front(), "Tuesday");
    const auto days = values_of(served, "DayFull:");
    EXPECT_EQ(days, (std::vector<std::string>{"Friday", "Saturday", "Sunday", "Monday", "Tuesday"}));

    const auto favourite = raw_get(service.port(), "/auto/tessaly/85377?METAR=1&STATION=KCMZ").body;
    EXPECT_EQ(std::stoll(feed_value(favourite, "Time:")),
              std::stoll(sample_times.front()) + (now - nimbrel_service::kSampleCaptureTime));
}

TEST(ServiceTimes, StationOffsetsFollowSummerTime) {
    using nimbrel_service::Summer_time;
    using nimbrel_service::utc_offset_at;
    const struct {
        const char* when;
        std::time_t t;
        int standard;
        Summer_time rule;
        int want;
    } cases[] = {
        {"US, 01:59 PST on 2026-03-08", 1772963940, -8, Summer_time::Us, -8},
        {"US, 03:00 PDT on 2026-03-08", 1772964000, -8, Summer_time::Us, -7},
        {"US, 01:59 PDT on 2026-11-01", 1793523540, -8, Summer_time::Us, -7},
        {"US, 01:00 PST on 2026-11-01", 1793523600, -8, Summer_time::Us, -8},
        {"EU, 00:59 UTC on 2026-03-29", 1774745940, 0, Summer_time::Eu, 0},
        {"EU, 01:00 UTC on 2026-03-29", 1774746000, 0, Summer_time::Eu, 1},
        {"EU, 00:59 UTC on 2026-10-25", 1792889940, 0, Summer_time::Eu, 1},
        {"EU, 01:00 UTC on 2026-10-25", 1792890000, 0, Summer_time::Eu, 0},
        {"no summer time in June", nimbrel_service::kSampleCaptureTime, -7, Summer_time::None, -7},
    };
    for (const auto& c : cases) EXPECT_EQ(utc_offset_at(c.t, c.standard, c.rule), c.want) << c.when;

    // Served in December, a place captured in June gives its winter offset.
    const std::time_t december = 1797292800;  // 2026-12-15 00:00 UTC
    nimbrel_service::ServiceOptions options;
    options.clock = [december] { return december; };
    WeatherService service(options);
    ASSERT_TRUE(service.start()) << service.error();
    const auto served = raw_get(service.port(), "/auto/tessaly/98368" + kFeedQuery).body;
    const auto offsets = values_of(served, "TZOFFSET:");
    ASSERT_FALSE(offsets.empty());
    for (const auto& o : offsets) EXPECT_EQ(o, "-8");
}

TEST_F(ServiceTest, ControlEndpointSetsFaultsAndAdvisoriesAndShowsTheLog) {
    EXPECT_EQ(get("/_control/fault?mode=error&path=Warning=1").status, 200);
    EXPECT_EQ(get("/auto/tessaly/67544?Warning=1").status, 500);
    EXPECT_NE(get("/auto/tessaly/67544?Warning=1").body.find("WarningType:TOR"), std::string::npos)
        << "a single-request fault is used up";

    EXPECT_EQ(get("/_control/advisory?level=0&place=millbrook_falls").status, 200);
    EXPECT_EQ(get("/auto/tessaly/67544?Warning=1").body.find("WarningType:"), std::string::npos);
    EXPECT_EQ(get("/_control/advisory?level=4").status, 200);
    EXPECT_NE(get("/auto/tessaly/85377?Warning=1").body.find("WarningType:TOR"), std::string::npos);
    EXPECT_EQ(get("/_control/advisory?level=9").status, 400);
    EXPECT_EQ(get("/_control/fault?mode=sideways").status, 400);

    const auto log = get("/_control/log").body;
    EXPECT_NE(log.find("\t500\t"), std::string::npos);
    EXPECT_NE(log.find("\terror\tGET\t/auto/tessaly/67544?Warning=1\n"), std::string::npos);
    EXPECT_EQ(log.find("_control"), std::string::npos) << "control requests stay out of the log";
    EXPECT_EQ(service.count_requests("Warning=1"), 4);
}

TEST(ServiceProgram, WritesItsPortFileAndStopsOnSigterm) {
    const QString program = QStringLiteral(NIMBREL_BINARY_DIR "/nimbrel_service");
    if (!QFileInfo::exists(program)) GTEST_SKIP() << "nimbrel_service is not built";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString port_file = folder.filePath("port");
    QProcess process;
    process.start(program, {"--port", "0", "--port-file", port_file});
    ASSERT_TRUE(process.waitForStarted(3000));
    int port = 0;
    Run_until(
        [&] {
            QFile file(port_file);
            if (file.open(QIODevice::ReadOnly)) port = file.readAll().trimmed().toInt();
            return port != 0;
        },
        5000, 50);
    ASSERT_GT(port, 0);
    EXPECT_NE(raw_get(port, "/autoasp/downloads/upgrade.html").body.find("Nimbrel,"), std::string::npos);
    process.terminate();  // SIGTERM
    ASSERT_TRUE(process.waitForFinished(3000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
}

}  // namespace
