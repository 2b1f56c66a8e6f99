// Each fault mode reaches the client as the mode promises, for one request
// only when asked per request, and for every request when set for the run.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "integration/service_client.h"
#include "service/time_shift.h"
#include "service/weather_service.h"

using nimbrel_service::Fault;
using nimbrel_service::WeatherService;
using service_test::RawReply;
using service_test::raw_get;

namespace {

const std::string kFeed = "/auto/tessaly/85377?METAR=1&PWS=1&almanac=1&5DayFct=1&client=tessaly";

nimbrel_service::ServiceOptions quick_options() {
    nimbrel_service::ServiceOptions options;
    options.slow_duration = std::chrono::milliseconds(400);
    options.stall_duration = std::chrono::milliseconds(1500);
    options.oversized_bytes = 1024 * 1024;
    // A fixed "now", so two answers of the same address are the same bytes.
    options.clock = [] { return nimbrel_service::kSampleCaptureTime + 600; };
    return options;
}

struct FaultCase {
    Fault fault;
    std::function<void(const RawReply& reply, const std::string& normal)> check;
};

TEST(ServiceFaults, EachModeReachesTheClientForOneRequest) {
    WeatherService service(quick_options());
    ASSERT_TRUE(service.start()) << service.error();
    const std::string normal = raw_get(service.port(), kFeed).body;
    ASSERT_NE(normal.find("METAR:"), std::string::npos);

    const FaultCase cases[] = {
        {Fault::Slow, [](const RawReply& r, const std::string& normal) {
             EXPECT_EQ(r.body, normal);
             EXPECT_GE(r.elapsed.count(), 350);
         }},
        {Fault::Stall, [](const RawReply& r, const std::string&) {
             EXPECT_EQ(r.end, RawReply::End::TimedOut);
             EXPECT_TRUE(r.head.empty()) << "nothing at all arrives while stalled";
         }},
        {Fault::Truncated, [](const RawReply& r, const std::string& normal) {
             EXPECT_EQ(r.content_length, static_cast<long>(normal.size()));
             EXPECT_EQ(r.body, normal.substr(0, normal.size() / 2));
             EXPECT_EQ(r.end, RawReply::End::Closed);
         }},
        {Fault::Empty, [](const RawReply& r, const std::string&) {
             EXPECT_EQ(r.status, 200);
             EXPECT_EQ(r.content_length, 0);
             EXPECT_TRUE(r.body.empty());
         }},
        {Fault::Oversized, [](const RawReply& r, const std::string& normal) {
             EXPECT_GE(r.body.size(), 1024u * 1024u);
             EXPECT_EQ(r.body.compare(0, normal.size(), normal), 0);
         }},
        {Fault::Garbage, [](const RawReply& r, const std::string&) {
             EXPECT_EQ(r.status, 200);
             EXPECT_NE(r.body.find('\0'), std::string::npos);
             EXPECT_EQ(r.content_length, static_cast<long>(r.body.size()));
         }},
        {Fault::Reset, [](const RawReply& r, const std::string&) {
             EXPECT_EQ(r.end, RawReply::End::Reset);
             EXPECT_EQ(r.status, 0);
         }},
        {Fault::Broken, [](const RawReply& r, const std::string& normal) {
             EXPECT_EQ(r.content_length, static_cast<long>(normal.size()));
             EXPECT_EQ(r.body, normal.substr(0, normal.find('\n') + 1));
             EXPECT_EQ(r.end, RawReply::End::Reset);
         }},
        {Fault::ServerError, [](const RawReply& r, const std::string&) {
             EXPECT_EQ(r.status, 500);
             EXPECT_NE(r.body.find("Internal Server Error"), std::string::npos);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(nimbrel_service::fault_name(c.fault));
        service.add_fault(c.fault, "auto/tessaly/85377");
        c.check(raw_get(service.port(), kFeed, std::chrono::milliseconds(900)), normal);
        auto next = raw_get(service.port(), kFeed);
        EXPECT_EQ(next.status, 200);
        EXPECT_EQ(next.body, normal) << "the fault was for one request";
    }
}

TEST(ServiceFaults, RunFaultMeetsEveryAddressButTheControls) {
    auto options = quick_options();
    options.run_fault = Fault::Empty;
    WeatherService service(options);
    ASSERT_TRUE(service.start()) << service.error();
    for (const char* target : {"/autoasp/tessaly/brandprefs.php?brand=tessaly", "/data/640x480/2xsw_st.gif"}) {
        auto reply = raw_get(service.port(), target);
        EXPECT_EQ(reply.status, 200) << target;
        EXPECT_TRUE(reply.body.empty()) << target;
    }
    service.add_fault(Fault::ServerError, "brandprefs");
    EXPECT_EQ(raw_get(service.port(), "/autoasp/tessaly/brandprefs.php?brand=x").status, 500)
        << "a single-request rule comes before the run's fault";
    EXPECT_EQ(raw_get(service.port(), "/_control/log").body.find("brandprefs") == std::string::npos, false);
    EXPECT_EQ(raw_get(service.port(), "/_control/fault?mode=none").status, 200);
    EXPECT_FALSE(raw_get(service.port(), "/autoasp/downloads/upgrade.html").body.empty());
}

TEST(ServiceFaults, StopEndsAStalledAnswerAtOnce) {
    auto options = quick_options();
    options.stall_duration = std::chrono::milliseconds(60000);
    WeatherService service(options);
    ASSERT_TRUE(service.start()) << service.error();
    service.add_fault(Fault::Stall, "", 0);
    raw_get(service.port(), kFeed, std::chrono::milliseconds(200));
    const auto start = std::chrono::steady_clock::now();
    service.stop();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
}

}  // namespace
