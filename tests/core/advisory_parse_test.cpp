// Reading advisory answers: levels and descriptions from the type table, the
// lines the local advisories view shows, and answers that are not advisories.
#include "alerts/advisory_parse.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "alerts/advisory_indicator.h"
#include "alerts/advisory_types.h"

namespace {

std::string Types(std::initializer_list<const char*> codes) {
    std::string body;
    for (const char* code : codes) body += std::string("WarningType:") + code + "\nWarningMsg:\n";
    return body;
}

std::string Fixture(const char* name) {
    std::ifstream in(std::string(NIMBREL_FIXTURES) + "/core/fixtures/advisories/" + name,
                     std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(Advisory_parse, HighestLevelWinsAndTheFirstTypeNamesTheDescription) {
    struct Case {
        const char* what;
        std::string body;
        int level;
        const char* description;
    };
    const Case cases[] = {
        {"warning first", Types({"TOR", "FOG", "SPE"}), 4, "Tornado Warning,...,..."},
        {"fog first, tornado still wins", Types({"FOG", "TOR", "SPE"}), 4,
         "Dense Fog Advisory,...,..."},
        {"two codes on one line: the earlier in the table", "WarningType:FOG TOR\n", 4,
         "Tornado Warning"},
        {"unknown code adds neither level nor description", Types({"XYZ", "WIN"}), 1,
         "Winter Weather Statement"},
        {"only unknown codes", Types({"XYZ"}), 0, ""},
        {"code matched with case", Types({"tor"}), 0, ""},
        {"each level", Types({"REC"}), 1, "Record Report"},
        {"level 2", Types({"HEA"}), 2, "Heat Advisory"},
        {"level 3", Types({"SNO"}), 3, "Heavy Snow"},
        {"key in the middle of a line", "<b>WarningType:WWW</b>\n", 4, "Wind Damage"},
    };
    for (const Case& c : cases) {
        const Advisory_parse parsed = Process_warning_text(c.body);
        EXPECT_EQ(parsed.Warning_flag, c.level) << c.what;
        EXPECT_EQ(parsed.Warning_description.view(), c.description) << c.what;
    }
}

TEST(Advisory_parse, EveryCodeOfTheTableIsFoundWithItsLevel) {
    for (const Warning_type& type : Warning_data) {
        const Advisory_parse parsed = Process_warning_text(Types({type.code}));
        EXPECT_EQ(parsed.Warning_flag, type.level) << type.code;
        EXPECT_EQ(parsed.Warning_description.view(), type.description) << type.code;
    }
    EXPECT_EQ(Find_warning_type("WarningType:PUB"), nullptr);
    EXPECT_EQ(Find_warning_type("WarningType:OTH"), nullptr);
}

// Each advisory type on its own: the level it raises and the indicator that
// level shows. Written out here, not taken from the type table, so that a
// type given the wrong level shows up.
TEST(Advisory_parse, EachTypeRaisesItsOwnLevelAndIndicator) {
    struct Case {
        const char* code;
        const char* description;
        int level;
        const char* icon;
    };
    const char* green = "alert_green.ico";
    const char* yellow = "alert_yellow.ico";
    const char* amber = "alert_amber.ico";
    const char* red = "alert_red.ico";
    const Case cases[] = {
        {"SPE", "Special Weather Statement", 1, green},
        {"WIN", "Winter Weather Statement", 1, green},
        {"TOR", "Tornado Warning", 4, red},
        {"TOW", "Tornado Watch", 3, amber},
        {"SEW", "Severe Thunderstorm Watch", 3, amber},
        {"FLO", "Flood Warning", 4, red},
        {"SVR", "Severe Weather Statement", 3, amber},
        {"REP", "Local Storm Report", 1, green},
        {"THU", "Severe Thunderstorm Warning", 4, red},
        {"HUR", "Local Hurricane Statement", 4, red},
        {"WRN", "Severe Thunderstorm Warning", 4, red},
        {"FOG", "Dense Fog Advisory", 2, yellow},
        {"WND", "High Wind Advisory", 2, yellow},
        {"WAT", "Flood Watch / Flood Statement", 3, amber},
        {"HEA", "Heat Advisory", 2, yellow},
        {"FIR", "Fire Weather Advisory", 2, yellow},
        {"HAI", "Small Hail", 2, yellow},
        {"BIG", "Big Hail", 2, yellow},
        {"LIG", "Lightning", 4, red},
        {"KIL", "Deaths or Injuries", 4, red},
        {"SNO", "Heavy Snow", 3, amber},
        {"TTT", "Tornado", 4, red},
        {"FFF", "Flooding", 4, red},
        {"WWW", "Wind Damage", 4, red},
        {"REC", "Record Report", 1, green},
    };
    for (const Case& c : cases) {
        const Advisory_parse parsed = Process_warning_text(Types({c.code}));
        EXPECT_EQ(parsed.Warning_flag, c.level) << c.code;
        EXPECT_EQ(parsed.Warning_description.view(), c.description) << c.code;
        EXPECT_STREQ(Warning_icon_file(parsed.Warning_flag), c.icon) << c.code;
    }
}

TEST(Advisory_parse, DescriptionStopsAppendingAt79Characters) {
    std::string body;
    for (int i = 0; i < 40; ++i) body += "WarningType:FLO\n";
    const Advisory_parse parsed = Process_warning_text(body);
    // "Flood Warning" (13) and 16 times ",..." (64) make 77; one more would be 81.
    EXPECT_EQ(parsed.Warning_description.size(), 77u);
    EXPECT_EQ(parsed.Warning_description.view().substr(0, 17), "Flood Warning,...");
}

TEST(Advisory_parse, ShowsTheAdvisoryLinesAndDropsMarkup) {
    const Advisory_parse parsed = Process_warning_text(Fixture("markup.txt"));
    EXPECT_EQ(parsed.Warning_flag, 2);
    EXPECT_EQ(parsed.Warning_description.view(), "Dense Fog Advisory");
    EXPECT_EQ(parsed.text,
              "Warning Message:\n"
              "Warning Description: Dense Fog Advisory\n"
              "Warning Summary: ab\n"
              "Visibility one quarter mile or less.\n"
              "ok\n"
              "Text of an unknown type still shows.\n");
}

TEST(Advisory_parse, LabelledPartsNeedThreeBytesAfterTheirKey) {
    struct Case {
        const char* line;
        const char* shown;
    };
    const Case cases[] = {
        {"WarningDesc:\n", ""},
        {"WarningDesc:a\n", ""},
        {"WarningDesc:ab\n", "Warning Description: ab\n"},
        {"WarningDate:3:52 PM\r\n", "Warning Date: 3:52 PM\n"},
        {"WarningSum:Until 9 PM", "Warning Summary: Until 9 PM\n"},
    };
    for (const Case& c : cases) {
        const Advisory_parse parsed =
            Process_warning_text(std::string("WarningType:SPE\n") + c.line);
        EXPECT_EQ(parsed.text, c.shown) << c.line;
    }
}

TEST(Advisory_parse, LongLinesAreReadInPiecesAndBinaryNeverBreaksTheParse) {
    // A 600-byte line is three pieces; a key the piece border cuts is not seen.
    std::string body = "WarningType:SPE\n" + std::string(600, 'a') + "\n";
    Advisory_parse parsed = Process_warning_text(body);
    EXPECT_EQ(parsed.text, std::string(259, 'a') + "\n" + std::string(259, 'a') + "\n" +
                               std::string(82, 'a') + "\n");

    std::string cut = std::string(250, 'x') + "WarningType:TOR\n";
    EXPECT_EQ(Process_warning_text(cut).Warning_flag, 0);

    std::string binary("WarningType:HEA\n\0\xff\xfe TOR\n\x01\x02\x03\n", 26);
    parsed = Process_warning_text(binary);
    EXPECT_EQ(parsed.Warning_flag, 2);

    std::string huge = "WarningType:SPE\n";
    while (huge.size() < 10u * 1024 * 1024) huge += "A line of advisory text that repeats.\n";
    huge += "WarningType:TOR\n";
    parsed = Process_warning_text(huge);
    EXPECT_EQ(parsed.Warning_flag, 4);
    EXPECT_LE(parsed.text.size(), Warning_text_max);
}

TEST(Advisory_parse, AnswersWithoutAdvisories) {
    EXPECT_FALSE(Has_warning_type("<html><body>Server error</body></html>\n"));
    EXPECT_FALSE(Has_warning_type(""));
    EXPECT_TRUE(Has_warning_type("x\n<i>WarningType:</i>"));
    const Advisory_parse none = No_advisories();
    EXPECT_EQ(none.Warning_flag, 0);
    EXPECT_EQ(none.Warning_description.view(), "No Advisories");
    EXPECT_EQ(none.text, "No Advisories\n");
}

}  // namespace
