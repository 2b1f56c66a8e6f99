// A short, repeatable fuzz run for the normal test build, where libFuzzer is
// not at hand (GCC). Links one target's LLVMFuzzerTestOneInput and feeds it,
// for a set number of seconds:
// - the empty input and every file of the seed folders as they are;
// - then inputs made from them by byte flips, random bytes, inserts of bytes
//   and of dictionary words, deletes, duplicated runs, splices of two inputs
//   and truncations, chosen by a generator with a fixed seed, so a run makes
//   the same inputs in the same order every time.
// Usage: <program> [-seconds=N] [-seed=N] [-dict=FILE] [-max_len=N] PATH...
// (PATH: a seed file or a folder, read recursively.)
//
// When the target fails (an abort from its own checks or a sanitizer report),
// the input it was given is written to "<program>-failure.bin" in the
// current folder and printed, so it can be kept as a fixture.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" __attribute__((weak)) void __sanitizer_set_death_callback(void (*callback)());

namespace {

using Bytes = std::string;

Bytes current;             // the input being run
std::string failure_file;  // where it goes when the run fails
std::uint64_t run_number = 0;

void Save_current() {
    if (FILE* f = std::fopen(failure_file.c_str(), "wb")) {
        std::fwrite(current.data(), 1, current.size(), f);
        std::fclose(f);
    }
    std::fprintf(stderr, "\nshort fuzz run: run %llu failed; its %zu-byte input is in %s:\n\"",
                 static_cast<unsigned long long>(run_number), current.size(), failure_file.c_str());
    for (unsigned char c : current.substr(0, 2000)) {
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') std::fputc(c, stderr);
        else std::fprintf(stderr, "\\x%02x", c);
    }
    std::fprintf(stderr, "%s\"\n", current.size() > 2000 ? "..." : "");
}

extern "C" void On_abort(int) {
    Save_current();
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
}

void Add_file(const std::filesystem::path& path, std::size_t max_len, std::vector<Bytes>& out) {
    std::ifstream in(path, std::ios::binary);
    Bytes b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() > max_len) b.resize(max_len);
    out.push_back(std::move(b));
}

std::vector<Bytes> Read_seeds(const std::vector<std::string>& paths, std::size_t max_len) {
    std::vector<Bytes> seeds;
    for (const std::string& p : paths) {
        if (std::filesystem::is_directory(p)) {
            std::vector<std::filesystem::path> files;
            for (const auto& e : std::filesystem::recursive_directory_iterator(p))
                if (e.is_regular_file()) files.push_back(e.path());
            std::sort(files.begin(), files.end());  // the same order everywhere
            for (const auto& f : files) Add_file(f, max_len, seeds);
        } else if (std::filesystem::is_regular_file(p)) {
            Add_file(p, max_len, seeds);
        } else {
            std::fprintf(stderr, "short fuzz run: no seed file or folder %s\n", p.c_str());
            std::exit(2);
        }
    }
    return seeds;
}

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The words of a libFuzzer dictionary: each line's text between the first and
// the last double quote, with \\, \" and \xNN escapes.
std::vector<Bytes> Read_dictionary(const std::string& path) {
    std::vector<Bytes> words;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t open = line.find('"'), close = line.rfind('"');
        if (open == std::string::npos || close <= open || line[0] == '#') continue;
        Bytes w;
        for (std::size_t i = open + 1; i < close; ++i) {
            if (line[i] != '\\' || i + 1 >= close) {
                w += line[i];
            } else if (line[i + 1] == 'x' && i + 3 < close && Hex(line[i + 2]) >= 0 &&
                       Hex(line[i + 3]) >= 0) {
                w += static_cast<char>(Hex(line[i + 2]) * 16 + Hex(line[i + 3]));
                i += 3;
            } else {
                w += line[++i];
            }
        }
        if (!w.empty()) words.push_back(w);
    }
    return words;
}

class Mutator {
public:
    Mutator(std::uint64_t seed, std::vector<Bytes> dictionary, std::size_t max_len)
        : rng_(seed), dictionary_(std::move(dictionary)), max_len_(max_len) {}

    // One to four changes to `b`; `other` is a second input to splice from.
    void Mutate(Bytes& b, const Bytes& other) {
        const int changes = 1 + static_cast<int>(Below(4));
        for (int i = 0; i < changes; ++i) Change(b, other);
        if (b.size() > max_len_) b.resize(max_len_);
    }

    std::size_t Below(std::size_t n) { return n == 0 ? 0 : rng_() % n; }

private:
    char Random_byte() {
        // Mostly bytes that matter to text parsers.
        static const char interesting[] = {'\0', '\n', '\r', ' ', '\t', ':', '=', ',', '.', '%',
                                           '-', '+', '/', '?', '&', '"', '{', '}', '[', ']',
                                           '\\', '0', '9', 'e', '\x7f', '\x80', '\xb0', '\xff'};
        if (Below(2)) return interesting[Below(sizeof interesting)];
        return static_cast<char>(Below(256));
    }

    void Change(Bytes& b, const Bytes& other) {
        switch (Below(9)) {
            case 0:  // flip a bit
                if (!b.empty()) b[Below(b.size())] ^= static_cast<char>(1u << Below(8));
                break;
            case 1:  // set a byte
                if (!b.empty()) b[Below(b.size())] = Random_byte();
                break;
            case 2:  // insert bytes
                b.insert(Below(b.size() + 1), 1 + Below(4), Random_byte());
                break;
            case 3:  // insert a dictionary word
                if (!dictionary_.empty())
                    b.insert(Below(b.size() + 1), dictionary_[Below(dictionary_.size())]);
                break;
            case 4:  // delete a run
                if (!b.empty()) {
                    const std::size_t at = Below(b.size());
                    b.erase(at, 1 + Below(std::min<std::size_t>(b.size() - at, 64)));
                }
                break;
            case 5:  // duplicate a run
                if (!b.empty()) {
                    const std::size_t at = Below(b.size());
                    const Bytes run = b.substr(at, 1 + Below(std::min<std::size_t>(b.size() - at, 64)));
                    b.insert(Below(b.size() + 1), run);
                }
                break;
            case 6:  // splice: the head of this input, the tail of the other
                if (!other.empty()) b = b.substr(0, Below(b.size() + 1)) + other.substr(Below(other.size()));
                break;
            case 7:  // truncate
                b.resize(Below(b.size() + 1));
                break;
            default:  // a number's digits
                if (!b.empty()) {
                    const std::size_t at = Below(b.size());
                    const char* const numbers[] = {"0", "-1", "65535", "2147483648", "1e39",
                                                   "-1e39", "nan", "1e-320", "99999"};
                    b.replace(at, std::min<std::size_t>(Below(4), b.size() - at), numbers[Below(9)]);
                }
                break;
        }
    }

    std::mt19937_64 rng_;
    std::vector<Bytes> dictionary_;
    std::size_t max_len_;
};

void Run(const Bytes& input) {
    current = input;
    ++run_number;
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(current.data()), current.size());
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 5.0;
    std::uint64_t seed = 1;
    std::size_t max_len = 65536;
    std::string dictionary;
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("-seconds=", 0) == 0) seconds = std::atof(a.c_str() + 9);
        else if (a.rfind("-seed=", 0) == 0) seed = std::strtoull(a.c_str() + 6, nullptr, 10);
        else if (a.rfind("-max_len=", 0) == 0) max_len = std::strtoull(a.c_str() + 9, nullptr, 10);
        else if (a.rfind("-dict=", 0) == 0) dictionary = a.substr(6);
        else paths.push_back(a);
    }
    failure_file = std::filesystem::path(argv[0]).filename().string() + "-failure.bin";
    std::signal(SIGABRT, On_abort);
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(Save_current);
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);

    const std::vector<Bytes> seeds = Read_seeds(paths, max_len);
    Mutator mutator(seed, dictionary.empty() ? std::vector<Bytes>() : Read_dictionary(dictionary),
                    max_len);
    Run(Bytes());
    for (const Bytes& s : seeds) Run(s);

    // Each step mutates a seed, or the input before it, so changes pile up.
    const auto end = std::chrono::steady_clock::now() +
                     std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                         std::chrono::duration<double>(seconds));
    Bytes input;
    std::uint64_t mutants = 0;
    while (std::chrono::steady_clock::now() < end) {
        for (int batch = 0; batch < 16; ++batch, ++mutants) {
            if (input.empty() || mutator.Below(4) == 0)
                input = seeds.empty() ? Bytes() : seeds[mutator.Below(seeds.size())];
            const Bytes& other = seeds.empty() ? input : seeds[mutator.Below(seeds.size())];
            mutator.Mutate(input, other);
            Run(input);
        }
    }
    std::printf("short fuzz run: %zu seeds and %llu changed inputs in %.0f s (seed %llu), no failure\n",
                seeds.size(), static_cast<unsigned long long>(mutants), seconds,
                static_cast<unsigned long long>(seed));
    return 0;
}
