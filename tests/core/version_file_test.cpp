// The version file: its fields, and when it names a newer version than the
// one this build knows (1.00).
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "links/version_file.h"

namespace {

constexpr float Last_version = 1.00f;

struct Version_case {
    const char* text;
    bool has_line;
    float latest;
    const char* url;
    bool newer;
};

TEST(Version_file, FieldsAndComparison) {
    const Version_case cases[] = {
        {"Nimbrel,1.00,http://corvane.test/get.html\n", true, 1.00f, "http://corvane.test/get.html", false},
        {"Nimbrel,1.01,http://corvane.test/get.html\n", true, 1.01f, "http://corvane.test/get.html", true},
        {"Nimbrel,0.99,http://corvane.test/get.html", true, 0.99f, "http://corvane.test/get.html", false},
        {"Nimbrel , 1.10 beta , http://x.test/a b ,extra,fields\nsecond,9.0,x\n", true, 1.10f,
         "http://x.test/a", true},
        {"Nimbrel,1.10\n", true, 1.10f, "", true},
        {"Nimbrel\n", true, 0.0f, "", false},
        {"\n", true, 0.0f, "", false},
        {"Nimbrel,new,http://x.test/\n", true, 0.0f, "http://x.test/", false},
        {"Nimbrel,nan,http://x.test/\n", true, 0.0f, "http://x.test/", false},
        {"Nimbrel,inf,http://x.test/\n", true, 0.0f, "http://x.test/", false},
        {"Nimbrel,1.2\r\n", true, 1.2f, "", true},
        {"", false, 0.0f, "", false},
    };
    for (const Version_case& c : cases) {
        const Version_file file = Read_version_file(c.text);
        EXPECT_EQ(file.has_line, c.has_line) << c.text;
        EXPECT_FLOAT_EQ(file.latest, c.latest) << c.text;
        EXPECT_EQ(file.url, c.url) << c.text;
        EXPECT_EQ(Newer_version(file.latest, Last_version), c.newer) << c.text;
    }
}

// Only the first 199 bytes of the first line are read.
TEST(Version_file, LongLineIsReadToItsLimit) {
    const std::string url = "http://x.test/" + std::string(300, 'a');
    const Version_file file = Read_version_file("Nimbrel,2.0," + url + "\n");
    EXPECT_FLOAT_EQ(file.latest, 2.0f);
    EXPECT_EQ(file.url, url.substr(0, 199 - 12));
}

TEST(Version_file, NumberReadsTheSameUnderACommaLocale) {
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "no de_DE.UTF-8 locale";
    const Version_file file = Read_version_file("Nimbrel,1.25,http://x.test/\n");
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_FLOAT_EQ(file.latest, 1.25f);
}

}  // namespace
