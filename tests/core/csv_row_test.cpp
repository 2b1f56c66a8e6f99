// The CSV export's row, its due minutes, its path and the whole-file write.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "feed/parameters.h"
#include "store/csv_row.h"

namespace {

namespace fs = std::filesystem;

// Splits at commas only, so a line end would stay inside the last cell. An empty cell after a
// final comma would not be counted, because getline finds nothing more to read there.
std::vector<std::string> Columns(const std::string& row) {
    std::vector<std::string> out;
    std::stringstream in(row);
    std::string cell;
    while (std::getline(in, cell, ',')) out.push_back(cell);
    return out;
}

// Returns an empty string when the file cannot be opened, so a missing file and an empty one look
// alike to the tests.
std::string Read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Gives each test a complete reading in r and a folder of its own. Unit choices, time zone and
// locale belong to the whole process, so they are set or put back around each test.
class Csv : public ::testing::Test {
protected:
    void SetUp() override {
        std::copy(std::begin(Units.Conversions), std::end(Units.Conversions), saved_);
        std::fill(std::begin(Units.Conversions), std::end(Units.Conversions), 0);
        // Set again before each test, because one of them switches to MST7. tzset makes the C
        // library take up the new value.
        setenv("TZ", "UTC", 1);
        tzset();
        r.id = "KAZCOPPE3";
        r.temp_f = r.temp = 72.0f;
        r.humidity_pct = r.humidity = 45.0f;
        r.dewpoint_f = r.dewpoint = 50.0f;
        r.wind_mph = r.wind = 5.0f;
        r.gust_mph = r.gust = 9.0f;
        // Directions count in steps of 45 degrees, so 5 is written as 5 x 45 = 225.
        r.wind_dir = 5.0f;  // SW
        r.baro_in = r.baro = 29.92f;
        r.rain_rate_in = r.rain_rate = 0.0f;
        r.wind_chill = 68.0f;
        r.heat_index = 73.0f;
        r.obs_time = 1718139600;  // 2024-06-11 21:00:00 UTC
        // The process id keeps test programs that run at the same time out of each other's folder.
        dir_ = fs::temp_directory_path() / ("nimbrel_csv_" + std::to_string(getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::copy(std::begin(saved_), std::end(saved_), Units.Conversions);
        std::setlocale(LC_ALL, "C");
        std::error_code ec;
        // Write permission comes back first, because remove_all could not delete the entries of a
        // read-only folder. The error code versions keep the teardown from throwing.
        fs::permissions(dir_, fs::perms::owner_all, ec);
        fs::remove_all(dir_, ec);
    }

    StationData r;
    fs::path dir_;

private:
    int saved_[Conversions_size] = {};
};

// The interval divides the minute of the hour: 15 is due at 0, 15, 30 and 45. Zero and negative
// intervals are never due, even where the minute is a multiple, as with -5 and 10.
TEST_F(Csv, DueAtTheMultiplesOfTheInterval) {
    for (int minute = 0; minute < 60; ++minute) {
        EXPECT_FALSE(Csv_due(0, minute)) << "interval 0 never writes";
        EXPECT_EQ(Csv_due(15, minute), minute == 0 || minute == 15 || minute == 30 || minute == 45)
            << minute;
    }
    EXPECT_FALSE(Csv_due(-5, 10));
    EXPECT_TRUE(Csv_due(1, 59));
}

TEST_F(Csv, RowHasFortyOneColumnsAndNoLineEnd) {
    // r holds both a wind chill of 68 and a heat index of 73, but only the heat index asked for
    // appears, in column 30 counted from 0. The 7 passed here comes out in column 18.
    const std::string row = Csv_row(r, 7, Feels_like_kind::Heat_index);
    EXPECT_EQ(row,
              "1.01,2024,06,11,21,00,00,5,9,225,-999,45,-999,72,29.92,-999,-999,0.00,7,"
              "-999,-999,-999,-999,-999,-999,-999,-999,-999,"
              "-999,-999,73,50,"
              "-999,-999,-999,-999,-999,-999,-999,-999,-999");
    EXPECT_EQ(Columns(row).size(), 41u);
    EXPECT_EQ(row.find('\n'), std::string::npos);
}

TEST_F(Csv, OnlyTheFeelsLikeReadingOfThisRefreshIsWritten) {
    const std::vector<std::string> chill = Columns(Csv_row(r, 1, Feels_like_kind::Wind_chill));
    EXPECT_EQ(chill[28], "68");
    EXPECT_EQ(chill[30], "-999");
    const std::vector<std::string> none = Columns(Csv_row(r, 1, Feels_like_kind::None));
    EXPECT_EQ(none[28], "-999");
    EXPECT_EQ(none[30], "-999");
}

// German writes 29,92 with a comma, which in this file would split the reading into two cells and
// shift every later column.
TEST_F(Csv, PressureDecimalsFollowTheUnitInEveryLocale) {
    for (const char* locale : {"C", "de_DE.UTF-8"}) {
        // The "C" pass comes first, so it has already run when the German locale is absent and the
        // rest is skipped.
        if (!std::setlocale(LC_ALL, locale)) GTEST_SKIP() << locale << " not installed";
        Units.Conversions[Unit_barometer] = 0;
        r.baro = Conversion(Param_barometer, 29.92f);
        EXPECT_EQ(Columns(Csv_row(r, 1, Feels_like_kind::None))[14], "29.92") << locale;
        // Unit 2 is written without decimals: 29.92 inches become about 1013.2 and appear as 1013.
        Units.Conversions[Unit_barometer] = 2;
        r.baro = Conversion(Param_barometer, 29.92f);
        EXPECT_EQ(Columns(Csv_row(r, 1, Feels_like_kind::None))[14], "1013") << locale;
        EXPECT_EQ(Columns(Csv_row(r, 1, Feels_like_kind::None))[0], "1.01") << locale;
    }
}

// A missing reading keeps its column's decimals, as other programs read it:
// "-999.00" where the column carries two.
TEST_F(Csv, MissingReadingsAndTimeAreWrittenAsPlaceholders) {
    Units.Conversions[Unit_barometer] = 0;  // inches of mercury: two decimals
    r.wind_dir = Missing_value;
    r.temp = r.temp_f = Missing_value;
    r.baro = Missing_value;
    r.rain_rate = Missing_value;
    r.obs_time = No_obs_time;
    const std::vector<std::string> c = Columns(Csv_row(r, 1, Feels_like_kind::None));
    ASSERT_EQ(c.size(), 41u);
    // Columns 1 to 6 are year, month, day, hour, minute and second, so one missing time blanks all
    // six.
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(c[i], "-999") << i;
    EXPECT_EQ(c[9], "-999") << "not -999 x 45";
    EXPECT_EQ(c[13], "-999");
    EXPECT_EQ(c[14], "-999.00");
    EXPECT_EQ(c[17], "-999.00");
}

TEST_F(Csv, DateAndTimeAreTheStationsOwnInLocalTime) {
    setenv("TZ", "MST7", 1);
    tzset();
    // Five hours and 61 seconds past 21:00:00 is 02:01:01 UTC on June 12. MST7 is seven hours
    // behind, so the row must show 19:01:01 and still June 11.
    r.obs_time = 1718139600 + 3600 * 5 + 61;
    const std::vector<std::string> c = Columns(Csv_row(r, 1, Feels_like_kind::None));
    EXPECT_EQ(std::vector<std::string>(c.begin() + 1, c.begin() + 7),
              (std::vector<std::string>{"2024", "06", "11", "19", "01", "01"}));
}

// "/data.csv" adds 9 characters, so a folder of 250 gives the longest path of 259 and one of 251
// gives none. An empty result means there is no path, and Write_whole_file refuses it.
TEST_F(Csv, PathMustFitItsField) {
    EXPECT_EQ(Csv_pathname("/tmp/x"), "/tmp/x/data.csv");
    EXPECT_EQ(Csv_pathname("/tmp/x/"), "/tmp/x/data.csv");
    EXPECT_EQ(Csv_pathname(std::string(250, 'a')).size(), 259u) << "the longest that fits";
    EXPECT_EQ(Csv_pathname(std::string(251, 'a')), "") << "a path cut short would name another file";
    EXPECT_EQ(Csv_pathname(""), "");
}

TEST_F(Csv, FailedWritesKeepTheOldFile) {
    const fs::path file = dir_ / "data.csv";
    // The old content has to be in place first, as the failures below are judged by whether it
    // survives.
    ASSERT_TRUE(Write_whole_file(file.string(), "old"));
    EXPECT_EQ(Read_file(file), "old");
    EXPECT_FALSE(Write_whole_file((dir_ / "missing" / "data.csv").string(), "new"));
    std::ofstream(dir_ / "plain") << "x";
    EXPECT_FALSE(Write_whole_file((dir_ / "plain" / "data.csv").string(), "new")) << "a file, not a folder";
    // Root ignores permission bits, so the write would succeed and the check would mean nothing.
    if (geteuid() != 0) {
        // The folder can still be read and entered, and data.csv itself stays writable. The write
        // fails because it needs to create another file beside the target.
        fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(Write_whole_file(file.string(), "new")) << "read-only folder";
        fs::permissions(dir_, fs::perms::owner_all);
    }
    EXPECT_EQ(Read_file(file), "old");
    EXPECT_FALSE(Write_whole_file("", "new"));
    ASSERT_TRUE(Write_whole_file(file.string(), "new"));
    EXPECT_EQ(Read_file(file), "new");
    std::size_t leftovers = 0;
    // The final dot in the prefix matches names made by adding to data.csv, but not data.csv
    // itself.
    for (const auto& entry : fs::directory_iterator(dir_))
        if (entry.path().filename().string().rfind("data.csv.", 0) == 0) ++leftovers;
    EXPECT_EQ(leftovers, 0u) << "no temporary file stays behind";
}

// A child rewrites the file as fast as it can, alternating two rows; it is
// killed at random moments. The file is always one whole row or the other.
TEST_F(Csv, KilledWhileWritingTheFileIsOldOrNew) {
    const fs::path file = dir_ / "data.csv";
    const std::string a = Csv_row(r, 1, Feels_like_kind::None);
    r.temp = 99.0f;
    // Differs from the first row in the number passed and in the feels-like columns, so a mixture
    // of the two would equal neither.
    const std::string b = Csv_row(r, 2, Feels_like_kind::Wind_chill);
    ASSERT_TRUE(Write_whole_file(file.string(), a));
    // The fixed seed repeats the same delays on every run, though the point each kill hits still
    // depends on scheduling.
    std::mt19937 random(12345);
    for (int round = 0; round < 40; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child must never leave this loop, or it would go on running the tests as a
            // second copy of the program. It starts with b, since the file already holds a.
            for (unsigned i = 0;; ++i) Write_whole_file(file.string(), i % 2 ? a : b);
        }
        // Waits between 0 and 19999 microseconds, so the kill can land before, during or between
        // writes.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone. Otherwise it might still change the file during
        // the read below, and it would remain as a zombie.
        waitpid(child, &status, 0);
        const std::string now = Read_file(file);
        ASSERT_TRUE(now == a || now == b) << "round " << round << ": " << now;
    }
}

}  // namespace
