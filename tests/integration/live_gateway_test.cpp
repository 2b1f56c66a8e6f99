// The live weather gateway over HTTP against the recorded sources on
// loopback: each address form and place, the User-Agent, every fault of a
// source with and without a kept answer, and the gateway program's start and
// end as the program drives it.
#include <gtest/gtest.h>

#include <httplib.h>

#include <QProcess>
#include <QTcpServer>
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
        nimbrel_live::GatewaySettings settings;
        settings.geocoding_base = settings.forecast_base = settings.reports_base = settings.points_base =
            upstream_.base_url();
        nimbrel_live::CurlSettings curl;
        curl.user_agent = nimbrel_live::user_agent();
        curl.connect_timeout = std::chrono::milliseconds(1000);
        curl.timeout = std::chrono::milliseconds(1500);
        curl_ = std::make_unique<nimbrel_live::CurlUpstream>(curl);
        weather_ = std::make_unique<nimbrel_live::LiveWeather>(settings, *curl_, [this] { return now_; });
        server_ = std::make_unique<nimbrel_live::GatewayServer>(*weather_);
        ASSERT_TRUE(server_->start(0));
        upstream_.set_stall_ms(3000);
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

    nimbrel_live_testing::FakeUpstream upstream_;
    std::time_t now_ = std::time(nullptr);
    std::unique_ptr<nimbrel_live::CurlUpstream> curl_;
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
    EXPECT_NE(status.find("total 4\n"), std::string::npos) << status;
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
