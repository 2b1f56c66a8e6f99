// Parsing the advisory answer: a real-sized one (the sample's tornado warning)
// and the same text repeated to 10 MB, the size of an oversized answer, which
// the main thread reads and parses in one go.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "alerts/advisory_parse.h"

namespace {

std::string Sample_warning() {
    std::ifstream in(NIMBREL_FIXTURES "/../service/samples/advisories/level4.txt", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void Parse(benchmark::State& state, const std::string& body) {
    if (body.empty()) state.SkipWithError("no sample advisory file");
    for (auto _ : state) {
        if (Has_warning_type(body)) benchmark::DoNotOptimize(Process_warning_text(body));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.size()));
}

void BM_AdvisoryParseSample(benchmark::State& state) { Parse(state, Sample_warning()); }
BENCHMARK(BM_AdvisoryParseSample)->Unit(benchmark::kMicrosecond);

void BM_AdvisoryParse10MB(benchmark::State& state) {
    const std::string one = Sample_warning();
    std::string body;
    while (!one.empty() && body.size() < (10u << 20)) body += one;
    Parse(state, body);
}
BENCHMARK(BM_AdvisoryParse10MB)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
