// The live weather gateway over HTTP against the recorded sources on
// loopback: each address form and place, the User-Agent, every fault of a
// source with and without a kept answer, the almanac kept in the cache
// folder, search answers, pictures and redirects, and the gateway program's
// start and end as the program drives it.
#include <gtest/gtest.h>

#include <httplib.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <chrono>
#include <thread>

#include "live/curl_upstream.h"
#include "live/gateway_server.h"
#include "live/gateway_settings.h"
#include "live/live_weather.h"
#include "live/testing/fake_upstream.h"

namespace {

using nimbrel_live_testing::Fault;

const std::string Home_query = "?METAR=1&PWS=1&almanac=1&5DayFct=1&client=";

class Live_gateway : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(upstream_.start());
        nimbrel_live::CurlSettings curl;
        curl.user_agent = nimbrel_live::user_agent();
        curl.connect_timeout = std::chrono::milliseconds(1000);
        curl.timeout = std::chrono::milliseconds(1500);
        curl_ = std::make_unique<nimbrel_live::CurlUpstream>(curl);
        // The archive and the pictures through a client of their own with the
        // gateway's longer time-out, as the gateway program has: eighty
        // years of the archive can take more than the short one in a
        // sanitizer build on a busy machine.
        nimbrel_live::CurlSettings long_answers = curl;
        long_answers.timeout = std::chrono::seconds(30);
        long_answers.most_bytes = 32 * 1024 * 1024;
        bulk_ = std::make_unique<nimbrel_live::CurlUpstream>(long_answers);
        Start_gateway(Settings());
        upstream_.set_stall_ms(3000);
    }

    // Every source at the recorded ones; the cache folder in the test's own.
    nimbrel_live::GatewaySettings Settings() const {
        nimbrel_live::GatewaySettings settings;
        settings.geocoding_base = settings.forecast_base = settings.reports_base = settings.points_base =
            settings.alerts_base = settings.archive_base = settings.pictures_base = upstream_.base_url();
        settings.cache_folder = cache_.path().toStdString() + "/live_cache";
        // A feed waits for its almanac until it is worked out, however slow the
        // build and the machine, so that every test sees the same requests.
        settings.almanac_wait = std::chrono::seconds(30);
        return settings;
    }

    void Start_gateway(const nimbrel_live::GatewaySettings& settings) {
        if (server_) server_->stop();
        server_.reset();
        weather_ = std::make_unique<nimbrel_live::LiveWeather>(settings, *curl_, [this] { return now_; },
                                                                 bulk_.get());
        server_ = std::make_unique<nimbrel_live::GatewayServer>(*weather_);
        ASSERT_TRUE(server_->start(0));
    }
    void TearDown() override {
        server_->stop();
        upstream_.stop();
    }

    // The gateway's answer to `target`: status and body (status -1: none).
    std::pair<int, std::string> Get(const std::string& target) {
        httplib::Client client("127.0.0.1", server_->port());
        client.set_read_timeout(10, 0);
        auto result = client.Get(target.c_str());
        if (!result) return {-1, ""};
        return {result->status, result->body};
    }

    // The recorded sources on the test's clock: their report and advisory
    // times move with it.
    nimbrel_live_testing::FakeUpstream upstream_{nimbrel_live_testing::default_recorded_folder(),
                                                 [this] { return now_; }};
    QTemporaryDir cache_;
    std::time_t now_ = std::time(nullptr);
    std::unique_ptr<nimbrel_live::CurlUpstream> curl_, bulk_;
    std::unique_ptr<nimbrel_live::LiveWeather> weather_;
    std::unique_ptr<nimbrel_live::GatewayServer> server_;
};

TEST_F(Live_gateway, EveryAddressFormOfTheRecordedPlaces) {
    struct Case {
        const char* path;
        const char* header;    // lines the header holds
        const char* stations;  // the station lines in order, "" for none
    } cases[] = {
        {"/auto/tessaly/85377", "City:Copper Mesa\nState:AZ\nCountry:US\n", "KCMZ KPNJ KSQW"},
        {"/auto/tessaly/WA/Port_Alder.html", "City:Port Alder\nState:WA\nCountry:US\nLat:47.1102\n",
         "KPAQ KHBY"},
        {"/auto/tessaly/global/stations/EGWX.html", "Country:GB\n", "EGWX EGHX"},
        {"/auto/tessaly/global/stations/Alderwick_Cross.html",
         "City:Alderwick Cross\nCountry:GB\nLat:52.6388\n", "EGWX EGHX"},
        {"/auto/tessaly/89442", "City:Alder Creek\nState:NV\n", ""},
    };
    for (const Case& c : cases) {
        const auto [status, body] = Get(c.path + Home_query);
        ASSERT_EQ(status, 200) << c.path << body;
        EXPECT_NE(body.find(c.header), std::string::npos) << c.path << "\n" << body;
        std::string stations;
        for (std::size_t at = body.find("Station:"); at != std::string::npos; at = body.find("Station:", at + 1))
            stations += (stations.empty() ? "" : " ") + body.substr(at + 8, body.find('\n', at) - at - 8);
        EXPECT_EQ(stations, c.stations) << c.path;
        EXPECT_NE(body.find("FORECAST:"), std::string::npos) << c.path;
    }
    EXPECT_EQ(Get("/auto/tessaly/99999" + Home_query).first, 404);
    const std::string agent = upstream_.last_user_agent();
    EXPECT_EQ(agent.rfind("Nimbrel/1.00 (", 0), 0u) << agent;
    EXPECT_NE(agent.find("nimbrel.org"), std::string::npos) << agent;
}

// Each fault of the reports source: with nothing kept the answer is a 503
// (no invented data), with a kept answer that answer; an empty body is a box
// without reports.
TEST_F(Live_gateway, EveryFaultOfTheReports) {
    const struct {
        Fault fault;
        int status_without_kept;
    } cases[] = {
        {Fault::ServerError, 503}, {Fault::Throttled, 503}, {Fault::Stall, 503},
        {Fault::Garbage, 503},     {Fault::Huge, 503},      {Fault::Empty, 200},
    };
    for (const auto& c : cases) {
        now_ += 2 * 3600;  // past every back-off and kept answer
        upstream_.clear();
        upstream_.set_fault("reports", c.fault, 1);
        const auto [status, body] = Get("/auto/tessaly/85377" + Home_query);
        EXPECT_EQ(status, c.status_without_kept) << static_cast<int>(c.fault) << body;
        if (status == 200) EXPECT_EQ(body.find("Station:"), std::string::npos);
        else EXPECT_EQ(body.find("TempF"), std::string::npos);
    }
    now_ += 2 * 3600;
    upstream_.clear();
    const std::string good = Get("/auto/tessaly/85377" + Home_query).second;
    ASSERT_NE(good.find("Station:KCMZ"), std::string::npos);
    for (const auto& c : cases) {
        if (c.fault == Fault::Empty) continue;
        now_ += 11 * 60;
        upstream_.set_fault("reports", c.fault, 1);
        const auto [status, body] = Get("/auto/tessaly/85377" + Home_query);
        EXPECT_EQ(status, 200) << static_cast<int>(c.fault);
        EXPECT_EQ(body, good) << static_cast<int>(c.fault);
        now_ -= 11 * 60;  // the kept answer stays young
    }
}

// Sources that answer nonsense: nulls in every field, a geocoding answer that
// is no JSON, a place lookup that times out.
TEST_F(Live_gateway, NullsAndNonsenseFromEverySource) {
    upstream_.set_answer("forecast", R"({"timezone": null, "utc_offset_seconds": null, "daily": {
        "time": [null, null], "weather_code": [null, null], "temperature_2m_max": null}})");
    upstream_.set_answer("points", R"({"properties": {"radarStation": null, "relativeLocation": null}})");
    upstream_.set_answer("almanac", R"({"daily": {"time": ["2024-06-11"], "temperature_2m_max": [null],
        "temperature_2m_min": [null], "precipitation_sum": [null]}})");
    upstream_.set_answer("reports", R"([{"icaoId": "KCMZ", "obsTime": null, "temp": null, "dewp": null,
        "wdir": null, "wspd": null, "wgst": null, "altim": null, "lat": 33.75, "lon": -111.98,
        "name": null, "clouds": null, "wxString": null}])");
    const auto [status, body] = Get("/auto/tessaly/85377" + Home_query);
    ASSERT_EQ(status, 200);
    EXPECT_NE(body.find("Icon:unknown\nStation:KCMZ\nLat:33.7500\nLon:-111.9800\nTempF:N/A\n"),
              std::string::npos) << body;
    EXPECT_NE(body.find("FORECAST:\nDayFull:N/A\nHigh:N/A\nLow:N/A\nIcon:unknown\n"), std::string::npos) << body;
    EXPECT_NE(body.find("RADREGION:sw\n"), std::string::npos) << "the place's own state";
    EXPECT_EQ(body.find("NEXRAD"), std::string::npos);

    upstream_.clear();
    upstream_.set_answer("geocoding", "<html>maintenance</html>");
    EXPECT_EQ(Get("/auto/tessaly/WA/Port_Alder.html" + Home_query).first, 503);
    now_ += 3600;
    upstream_.clear();
    upstream_.set_fault("geocoding", Fault::Stall, 1);
    EXPECT_EQ(Get("/auto/tessaly/WA/Port_Alder.html" + Home_query).first, 503);
}

// A kept feed answers quickly: the figure the budget of 5 ms is held to in
// the benchmarks, printed here.
TEST_F(Live_gateway, AKeptFeedAnswersAtOnce) {
    ASSERT_EQ(Get("/auto/tessaly/85377" + Home_query).first, 200);
    const int asked = upstream_.total_requests();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 20; ++i) ASSERT_EQ(Get("/auto/tessaly/85377" + Home_query).first, 200);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / 20;
    std::printf("a kept feed took %.2f ms\n", ms);
    EXPECT_EQ(upstream_.total_requests(), asked);
    const std::string status = Get("/_gateway/status").second;
    EXPECT_NE(status.find("total " + std::to_string(asked) + "\n"), std::string::npos) << status;
}

// The almanac is worked out once and kept in the cache folder, under names
// that are hashes of the place: a new gateway on the same folder answers it
// without asking the archive; a damaged file is worked out anew.
TEST_F(Live_gateway, TheAlmanacIsKeptInTheCacheFolder) {
    const std::string first = Get("/auto/tessaly/WA/Port_Alder.html" + Home_query).second;
    ASSERT_NE(first.find("\nAverageHigh:"), std::string::npos) << first;
    EXPECT_NE(first.find("\nYearToDatePrecip:"), std::string::npos);
    EXPECT_EQ(upstream_.requests("almanac"), 3) << "the climate, the past days and the year before them";
    const QStringList files = QDir(cache_.filePath("live_cache")).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 2) << files.join(' ').toStdString();
    for (const QString& name : files)
        EXPECT_TRUE(QRegularExpression("^(climate|precipitation)-[0-9a-f]{16}\\.txt$").match(name).hasMatch())
            << name.toStdString();

    Start_gateway(Settings());
    const std::string again = Get("/auto/tessaly/WA/Port_Alder.html" + Home_query).second;
    EXPECT_EQ(upstream_.requests("almanac"), 3) << "kept on disk";
    const auto almanac = [](const std::string& feed) {
        return feed.substr(feed.find("AverageHigh:"), feed.find("Station:") - feed.find("AverageHigh:"));
    };
    EXPECT_EQ(almanac(again), almanac(first));

    for (const QString& name : files) {
        QFile f(cache_.filePath("live_cache/" + name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("nimbrel climate 1\nmade 2\n0101 x\n");
    }
    Start_gateway(Settings());
    EXPECT_EQ(almanac(Get("/auto/tessaly/WA/Port_Alder.html" + Home_query).second), almanac(first));
    EXPECT_EQ(upstream_.requests("almanac"), 6);
}

// Without the archive the feed has no almanac, and the place is not asked
// for again at every refresh.
TEST_F(Live_gateway, WithoutTheArchiveThereIsNoAlmanac) {
    upstream_.set_fault("almanac", Fault::ServerError);
    const auto [status, body] = Get("/auto/tessaly/85377" + Home_query);
    ASSERT_EQ(status, 200);
    EXPECT_EQ(body.find("AverageHigh"), std::string::npos) << body;
    EXPECT_NE(body.find("Station:KCMZ"), std::string::npos);
    const int asked = upstream_.requests("almanac");
    now_ += 15 * 60;
    Get("/auto/tessaly/85377" + Home_query);
    EXPECT_EQ(upstream_.requests("almanac"), asked);
}

TEST_F(Live_gateway, SearchesPicturesAndPages) {
    const std::string list = Get("/cgi-bin/findweather/getForecast?brand=tessaly&query=Alder").second;
    EXPECT_EQ(list.rfind("RESULTS=list\n", 0), 0u) << list;
    EXPECT_NE(list.find("DB.1.wmo=Alderwick_Cross-GB\n"), std::string::npos) << list;
    const std::string one = Get("/cgi-bin/findweather/getForecast?brand=tessaly&query=Port+Alder++WA").second;
    EXPECT_EQ(one.rfind("City:Port Alder\nState:WA\n", 0), 0u) << one;
    EXPECT_NE(Get("/cgi-bin/findweather/getForecast?query=Nowhere+Special").second.find("city not found"),
              std::string::npos);
    // The chosen place abroad, by its name and country.
    const std::string abroad = Get("/auto/tessaly/global/stations/Alderwick_Cross-GB.html" + Home_query).second;
    EXPECT_NE(abroad.find("WMO:Alderwick_Cross-GB\n"), std::string::npos) << abroad;
    EXPECT_NE(abroad.find("Station:EGWX"), std::string::npos) << abroad;

    httplib::Client client("127.0.0.1", server_->port());
    auto radar = client.Get("/cgi-bin/radar/CRVNIDS?station=ATX&brand=crv&num=1&delay=15");
    ASSERT_TRUE(radar);
    EXPECT_EQ(radar->status, 200);
    EXPECT_EQ(radar->get_header_value("Content-Type"), "image/gif");
    EXPECT_EQ(radar->body.substr(0, 6), "GIF89a");
    const std::vector<std::string> asked = upstream_.asked("pictures");
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back(), "/ridge/standard/KATX_0.gif");
    auto loop = client.Get("/cgi-bin/radar/CRVNIDS?station=ATX&num=6");
    ASSERT_TRUE(loop);
    EXPECT_EQ(upstream_.asked("pictures").back(), "/ridge/standard/KATX_loop.gif");

    auto jet = client.Get("/data/640x480/2xus_jt.gif");
    ASSERT_TRUE(jet);
    EXPECT_EQ(jet->get_header_value("Content-Type"), "image/gif");
    EXPECT_EQ(upstream_.asked("pictures").size(), 2u) << "no source draws it";

    auto link = client.Get("/radar/map.asp");
    ASSERT_TRUE(link);
    EXPECT_EQ(link->status, 302);
    EXPECT_EQ(link->get_header_value("Location"), "https://radar.weather.gov/");
}

// Advisories that cannot be had with nothing young enough kept: the answer's
// head comes, its body never does, so the program counts no answer.
TEST_F(Live_gateway, AdvisoriesThatCannotBeHadAreCutShort) {
    const std::string path = "/auto/tessaly/WA/Port_Alder.html?Warning=1";
    EXPECT_NE(Get(path).second.find("WarningType:TOR"), std::string::npos);
    upstream_.set_fault("alerts", Fault::ServerError);
    now_ += 5 * 60;
    EXPECT_NE(Get(path).second.find("WarningType:TOR"), std::string::npos) << "kept";
    now_ += 2 * 3600;
    EXPECT_EQ(Get(path).first, -1) << "no whole answer";
    upstream_.clear();
    now_ += 2 * 3600;
    EXPECT_NE(Get(path).second.find("WarningType:TOR"), std::string::npos);
    // Places the service has no advisories for: none, and no request.
    const int asked = upstream_.requests("alerts");
    const auto abroad = Get("/auto/tessaly/global/stations/EGWX.html?Warning=1");
    EXPECT_EQ(abroad.first, 200);
    EXPECT_EQ(abroad.second.find("WarningType:"), std::string::npos);
    EXPECT_EQ(upstream_.requests("alerts"), asked);
}

const QString Gateway_program = QStringLiteral(NIMBREL_PROGRAM_DIR "/nimbrel_gateway");

TEST(Live_gateway_program, EndsWhenItsInputEndsAndSaysWhenItsPortIsTaken) {
    QProcess gateway;
    gateway.start(Gateway_program, {"--port", "0", "--exit-with-stdin"});
    ASSERT_TRUE(gateway.waitForReadyRead(10000));
    EXPECT_TRUE(gateway.readAllStandardOutput().startsWith("Live weather gateway at http://127.0.0.1:"));
    gateway.closeWriteChannel();
    ASSERT_TRUE(gateway.waitForFinished(10000));
    EXPECT_EQ(gateway.exitCode(), 0);

    QTcpServer taken;
    ASSERT_TRUE(taken.listen(QHostAddress::LocalHost, 0));
    QProcess second;
    second.start(Gateway_program, {"--port", QString::number(taken.serverPort())});
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitCode(), 3);
}

}  // namespace
