// Parsing a home feed of 200 stations and five forecast days, against merely
// reading the same file line by line.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/home_feed_steps.h"
#include "feed/feed_lines.h"
#include "feed/metar_parser.h"
#include "feed/records.h"

namespace {

using Quiet_actions = Quiet_home_feed_steps;

constexpr long Now = 1700000000;

std::string Feed_of_200_stations() {
    std::string f =
        "City:Phoenix\nState:AZ\nCountry:US\nLon:-112.01\nLat:33.43\nTZName:America/Phoenix\n"
        "WMO:72278\nNEXRAD:IWA\nRADREGION:sw\nMETAR:\nIcon:partlycloudy\nAverageHigh:71\n"
        "AverageLow:46\nRecordHigh:88\nRecordLow:30\nRecordHighYear:1950\nRecordLowYear:1913\n"
        "MonthToDatePrecip:0.52\nYearToDatePrecip:1.35\n";
    const char* dirs[] = {"North", "NNE", "East", "SSW", "West", "NW", "Variable"};
    for (int i = 0; i < 200; ++i) {
        const std::string n = std::to_string(i);
        const std::string tenth = std::to_string(i % 10);
        if (i % 10 == 0)
            f += "Station:K" + std::to_string(1000 + i) + "\n";
        else
            f += "StationID:KAZPHOEN" + n + "\n";
        f += "TZOFFSET:-7\nTime:" + std::to_string(Now - 60 * i) + "\n";
        f += "City:Phoenix\nNeighborhood:Neighbourhood number " + n + "\n";
        f += "URL:http://example.invalid/station/" + n + "\nURLText:Station " + n + "\n";
        f += "Lat:33." + std::to_string(100 + i) + "\nLon:-112." + std::to_string(100 + i) + "\n";
        f += "TempF:6" + tenth + ".4\nDewpointF:3" + tenth + ".1\nHumidity:" + std::to_string(20 + i % 50) + "\n";
        f += std::string("WindDir:") + dirs[i % 7] + "\nWindMPH:" + tenth + ".0\nWindGustMPH:" +
             std::to_string(i % 15) + ".0\n";
        f += "PressureIn:30.0" + tenth + "\nPrecipRate:" + (i % 17 ? "0.00" : "N/A") + "\n";
    }
    f += "FORECAST:\n";
    const char* days[] = {"Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    const char* icons[] = {"sunny", "mostlysunny", "chancerain", "rain", "tstorms"};
    for (int d = 0; d < 5; ++d)
        f += std::string("DayFull:") + days[d] + "\nHigh:7" + std::to_string(d) + "\nLow:4" +
             std::to_string(d) + "\nIcon:" + icons[d] + "\n";
    return f;
}

const std::string& Feed() {
    static const std::string feed = Feed_of_200_stations();
    return feed;
}

const std::string& Feed_path() {
    static const std::string path = [] {
        std::string p = "/tmp/nimbrel_parser_bench_metar.txt";
        std::FILE* f = std::fopen(p.c_str(), "wb");
        if (!f) std::abort();
        std::fwrite(Feed().data(), 1, Feed().size(), f);
        std::fclose(f);
        return p;
    }();
    return path;
}

void Setup_zone() {
    setenv("TZ", "MST7", 1);
    tzset();
}

void BM_parse_feed_text(benchmark::State& state) {
    Setup_zone();
    Quiet_actions actions;
    for (auto _ : state) {
        int r = Process_metar_text(Feed(), Now, actions);
        benchmark::DoNotOptimize(r);
    }
    if (Conditions.No_rows != 200) state.SkipWithError("the feed did not give 200 rows");
    state.SetBytesProcessed(state.iterations() * static_cast<long>(Feed().size()));
}
BENCHMARK(BM_parse_feed_text)->Unit(benchmark::kMicrosecond);

void BM_parse_feed_file(benchmark::State& state) {
    Setup_zone();
    Quiet_actions actions;
    const std::string& path = Feed_path();
    for (auto _ : state) {
        int r = Process_metar_file(path.c_str(), Now, actions);
        benchmark::DoNotOptimize(r);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<long>(Feed().size()));
}
BENCHMARK(BM_parse_feed_file)->Unit(benchmark::kMicrosecond);

// The floor: opening the same file and reading it line by line, 199 bytes at
// most, as a C program would.
void BM_read_file_lines(benchmark::State& state) {
    const std::string& path = Feed_path();
    for (auto _ : state) {
        std::FILE* f = std::fopen(path.c_str(), "r");
        char line[200];
        long lines = 0;
        while (std::fgets(line, sizeof line, f)) ++lines;
        std::fclose(f);
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<long>(Feed().size()));
}
BENCHMARK(BM_read_file_lines)->Unit(benchmark::kMicrosecond);

// The same through the parser's own line reader.
void BM_split_file_lines(benchmark::State& state) {
    const std::string& path = Feed_path();
    for (auto _ : state) {
        Feed_file_lines lines(path.c_str());
        std::string_view line;
        long n = 0;
        while (lines.Next(line)) ++n;
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_split_file_lines)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
