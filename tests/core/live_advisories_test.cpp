// The live gateway's advisories as the program reads them: the alerts
// answer of the National Weather Service (GeoJSON) translated into the
// advisory answer, then parsed by the program's own advisory reader, which
// gives the level of the indicator and the status strip's description.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "alerts/advisory_parse.h"
#include "alerts/advisory_types.h"
#include "live/advisories.h"

namespace {

using nimbrel_live::advisory_text;
using nimbrel_live::read_alerts;

// 2024-06-11 21:00 UTC, 14:00 in the alerts' offset (-07:00).
constexpr std::time_t Now = 1718139600;

struct Alert_case {
    std::string event;
    std::string ends = "2024-06-11T15:00:00-07:00";
    std::string status = "Actual";
    std::string message = "Alert";
    std::string description = "Details of the event.";
    std::string headline = "Issued this afternoon";
};

std::string Json_text(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '\n') out += "\\n";
        else if (c == '"' || c == '\\') out += std::string("\\") + c;
        else out += c;
    }
    return out + "\"";
}

std::string Feature(const Alert_case& a) {
    return "{\"type\": \"Feature\", \"geometry\": null, \"properties\": {"
           "\"event\": " + Json_text(a.event) + ", \"headline\": " + Json_text(a.headline) +
           ", \"description\": " + Json_text(a.description) + ", \"instruction\": null"
           ", \"effective\": \"2024-06-11T13:52:00-07:00\", \"expires\": \"2024-06-11T14:30:00-07:00\""
           ", \"ends\": " + (a.ends.empty() ? std::string("null") : Json_text(a.ends)) +
           ", \"status\": " + Json_text(a.status) + ", \"messageType\": " + Json_text(a.message) + "}}";
}

std::string Answer(const std::vector<Alert_case>& alerts) {
    std::string features;
    for (const Alert_case& a : alerts) features += (features.empty() ? "" : ", ") + Feature(a);
    return "{\"type\": \"FeatureCollection\", \"features\": [" + features + "], \"title\": \"Alerts\"}";
}

// What the program makes of the gateway's answer to these alerts.
Advisory_parse Shown(const std::vector<Alert_case>& alerts) {
    const auto read = read_alerts(Answer(alerts));
    EXPECT_TRUE(read.has_value());
    const std::string text = advisory_text(read.value_or(std::vector<nimbrel_live::Alert>{}), Now);
    return Has_warning_type(text) ? Process_warning_text(text) : No_advisories();
}

TEST(Live_advisories, EveryTypeOfTheProgramsTableByItsEventName) {
    for (const Warning_type& type : Warning_data) {
        const Advisory_parse shown = Shown({{type.description}});
        EXPECT_EQ(shown.Warning_flag, type.level) << type.description;
        EXPECT_EQ(shown.Warning_description, type.description) << type.description;
    }
}

// The names the National Weather Service gives products of the table.
TEST(Live_advisories, TheServicesNamesOfTheTablesTypes) {
    const struct {
        const char* event;
        const char* description;
        int level;
    } cases[] = {
        {"Wind Advisory", "High Wind Advisory", 2},
        {"Hurricane Local Statement", "Local Hurricane Statement", 4},
        {"Flood Watch", "Flood Watch / Flood Statement", 3},
        {"Flood Statement", "Flood Watch / Flood Statement", 3},
        {"tornado warning", "Tornado Warning", 4},
    };
    for (const auto& c : cases) {
        const Advisory_parse shown = Shown({{c.event}});
        EXPECT_EQ(shown.Warning_flag, c.level) << c.event;
        EXPECT_EQ(shown.Warning_description, c.description) << c.event;
    }
}

// An event the table does not know counts at the level its last word
// implies, named by the table's type of that level nearest in kind; the
// advisory's own text names the event.
TEST(Live_advisories, AnUnknownEventCountsAtTheLevelOfItsLastWord) {
    const struct {
        const char* event;
        int level;
        const char* description;
    } cases[] = {
        {"Flash Flood Warning", 4, "Flood Warning"},
        {"Special Marine Warning", 4, "Severe Thunderstorm Warning"},
        {"Tropical Storm Warning", 4, "Local Hurricane Statement"},
        {"Winter Storm Warning", 4, "Wind Damage"},
        {"Winter Storm Watch", 3, "Heavy Snow"},
        {"Hurricane Watch", 3, "Severe Weather Statement"},
        {"Coastal Flood Watch", 3, "Flood Watch / Flood Statement"},
        {"Excessive Heat Advisory", 2, "Heat Advisory"},
        {"Small Craft Advisory", 2, "High Wind Advisory"},
        {"Red Flag Advisory", 2, "Fire Weather Advisory"},
        {"Beach Hazards Statement", 1, "Special Weather Statement"},
        {"Hydrologic Outlook", 1, "Special Weather Statement"},
        {"Air Quality Alert", 1, "Special Weather Statement"},
    };
    for (const auto& c : cases) {
        const Advisory_parse shown = Shown({{c.event}});
        EXPECT_EQ(shown.Warning_flag, c.level) << c.event;
        EXPECT_EQ(shown.Warning_description, c.description) << c.event;
        EXPECT_NE(shown.text.find(std::string("Warning Description: ") + c.event), std::string::npos) << c.event;
    }
}

TEST(Live_advisories, TheHighestLevelWinsAndIsNamedFirst) {
    const Advisory_parse shown = Shown({{"Heat Advisory"}, {"Special Weather Statement"}, {"Tornado Warning"},
                                        {"Severe Thunderstorm Watch"}});
    EXPECT_EQ(shown.Warning_flag, 4);
    EXPECT_EQ(shown.Warning_description, "Tornado Warning,...,...,...");
    // Of equal levels the answer's order stays.
    EXPECT_EQ(Shown({{"Flood Warning"}, {"Tornado Warning"}}).Warning_description, "Flood Warning,...");
}

TEST(Live_advisories, AlertsNotInForceAreLeftOut) {
    Alert_case expired{"Tornado Warning"};
    expired.ends = "2024-06-11T13:59:00-07:00";
    Alert_case open_ended{"Flood Warning"};
    open_ended.ends = "";  // no end: "expires" (14:30) decides
    Alert_case test{"Tornado Warning"};
    test.status = "Test";
    Alert_case cancel{"Tornado Warning"};
    cancel.message = "Cancel";
    EXPECT_EQ(Shown({expired}).Warning_description, "No Advisories");
    EXPECT_EQ(Shown({expired, {"Heat Advisory"}}).Warning_flag, 2);
    EXPECT_EQ(Shown({open_ended}).Warning_flag, 4);
    EXPECT_EQ(Shown({test, cancel}).Warning_flag, 0);
    EXPECT_EQ(Shown({}).Warning_description, "No Advisories");
}

// The answer's lines: the labelled parts and the texts, as the program
// shows them in the local advisories view.
TEST(Live_advisories, TheTextTheViewShows) {
    Alert_case a{"Tornado Warning"};
    a.headline = "Tornado Warning until 2:30 PM";
    a.description = "* Tornado Warning for...\nWestern Pierce County.\n\nTAKE COVER NOW!";
    const Advisory_parse shown = Shown({a});
    EXPECT_EQ(shown.text,
              "Warning Message:\n"
              "Warning Description: Tornado Warning\n"
              "Warning Date: 1:52 PM UTC-07:00 on June 11, 2024\n"
              "Warning Summary: Tornado Warning until 2:30 PM\n"
              "* Tornado Warning for...\n"
              "Western Pierce County.\n"
              "TAKE COVER NOW!\n");
}

// No text of the source starts an advisory or a labelled line of its own, and
// a long line is never read in pieces.
TEST(Live_advisories, TheSourcesTextCannotAddAnAdvisory) {
    Alert_case a{"Special Weather Statement"};
    a.headline = "Quiet\nWarningType:TOR";
    a.description = "WarningType:TOR\nWarningDesc:Tornado Warning\n" + std::string(700, 'x') + " end";
    const auto read = read_alerts(Answer({a}));
    ASSERT_TRUE(read);
    const std::string text = advisory_text(*read, Now);
    const Advisory_parse shown = Process_warning_text(text);
    EXPECT_EQ(shown.Warning_flag, 1);
    EXPECT_EQ(shown.Warning_description, "Special Weather Statement");
    std::size_t longest = 0, start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; start = end + 1, end = text.find('\n', start))
        longest = std::max(longest, end - start);
    EXPECT_LT(longest, Warning_piece_max);
}

TEST(Live_advisories, AnswersThatAreNoAlerts) {
    for (const char* json : {"", "[]", "{\"features\": 3}", "<html>busy</html>", "{\"title\": \"x\"}"})
        EXPECT_FALSE(read_alerts(json)) << json;
    const auto none = read_alerts("{\"features\": [{\"properties\": {\"event\": null}}, 7]}");
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
}

TEST(Live_advisories, TheEffectiveTimeAsWritten) {
    EXPECT_EQ(nimbrel_live::advisory_date(1718139120, -7 * 60), "1:52 PM UTC-07:00 on June 11, 2024");
    EXPECT_EQ(nimbrel_live::advisory_date(1718064000, 0), "12:00 AM UTC+00:00 on June 11, 2024");
    EXPECT_EQ(nimbrel_live::advisory_date(1718107200, 330), "5:30 PM UTC+05:30 on June 11, 2024");
}

}  // namespace
