// Golden files of the home feed parser: each sample feed of the sample
// service, and these tests' own home feed, read by the program's parser from a
// file at a fixed moment and dumped whole (the result, the feed actions in
// order, the almanac readouts and every record the parse fills) into text
// that must equal tests/core/golden/<feed>.ref. A failure prints the whole
// dump; NIMBREL_UPDATE_GOLDEN=1 rewrites the references when a change is meant.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "metar_test_support.h"
#include "records_dump.h"
#include "service/time_shift.h"
#include "support/golden_file.h"

namespace {

namespace fs = std::filesystem;

const std::string Golden_dir = std::string(NIMBREL_FIXTURES) + "/core/golden/";
const std::string Samples_dir = std::string(NIMBREL_FIXTURES) + "/../service/samples/feeds";

// The address of the sample service, which the samples write as "{base}".
const std::string Sample_base = "http://127.0.0.1:8080";

struct Golden_case {
    std::string name;  // of the feed, and of its reference file
    std::string path;
    std::time_t now;
    bool sample;  // a sample feed, with the service's markers in it
};

// The sample feeds in name order, after the tests' own home feed. The sample
// service serves a feed at its capture moment unchanged but for "{base}": it
// moves observation times and weekdays by the time since that moment, and
// sets each station's zone offset to the one at that moment, which the
// samples (captured then) already hold.
std::vector<Golden_case> Golden_cases() {
    std::vector<Golden_case> samples;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(Samples_dir, error)) {
        if (entry.path().extension() != ".txt") continue;
        samples.push_back({entry.path().stem().string(), entry.path().string(),
                           nimbrel_service::kSampleCaptureTime, true});
    }
    std::sort(samples.begin(), samples.end(),
              [](const Golden_case& a, const Golden_case& b) { return a.name < b.name; });
    std::vector<Golden_case> cases = {{"home_feed", Fixture_path("feeds/home_feed.txt"), Test_now, false}};
    cases.insert(cases.end(), samples.begin(), samples.end());
    return cases;
}

std::string Read_all(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string With_base(std::string feed) {
    const std::string marker = "{base}";
    for (std::size_t at = feed.find(marker); at != std::string::npos; at = feed.find(marker, at))
        feed.replace(at, marker.size(), Sample_base);
    return feed;
}

void PrintTo(const Golden_case& c, std::ostream* os) { *os << c.name; }

class Golden_feeds : public Metar_test, public ::testing::WithParamInterface<Golden_case> {};

TEST_P(Golden_feeds, ParseMatchesTheReference) {
    const Golden_case& c = GetParam();
    std::string feed_path = c.path;
    if (c.sample) {
        feed_path = ::testing::TempDir() + "nimbrel_golden_" + c.name + ".txt";
        std::ofstream(feed_path, std::ios::binary) << With_base(Read_all(c.path));
    }
    const int result = Process_metar_file(feed_path.c_str(), c.now, actions);
    if (c.sample) std::remove(feed_path.c_str());

    std::string dump = "result " + std::to_string(result) + "\nfeed actions\n";
    for (const std::string& call : actions.calls) dump += "  " + call + "\n";
    dump += Dump_almanac_readouts(actions.almanac);
    dump += Dump_records();
    EXPECT_TRUE(Matches_golden_file(Golden_dir + c.name + ".ref", dump));
    EXPECT_TRUE(popups.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Metar, Golden_feeds, ::testing::ValuesIn(Golden_cases()),
                         [](const ::testing::TestParamInfo<Golden_case>& info) { return info.param.name; });

// The samples are there to be compared, and no reference outlives its feed.
TEST(Golden_feed_files, EveryReferenceHasItsFeed) {
    std::set<std::string> names;
    for (const Golden_case& c : Golden_cases()) names.insert(c.name);
    EXPECT_GT(names.size(), 1u) << "no sample feeds in " << Samples_dir;
    for (const fs::directory_entry& entry : fs::directory_iterator(Golden_dir))
        EXPECT_EQ(names.count(entry.path().stem().string()), 1u) << entry.path() << " has no feed";
}

}  // namespace
