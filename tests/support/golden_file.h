#pragma once
// Golden files: a test's text output compared with a checked-in reference.
// With NIMBREL_UPDATE_GOLDEN=1 in the environment the comparison rewrites the
// reference with the text instead and passes; the change then shows in the
// diff, to be read before it is committed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace golden_file_detail {

inline std::string Line_at(const std::string& text, std::size_t line_no) {
    std::istringstream in(text);
    std::string line;
    for (std::size_t n = 1; std::getline(in, line); ++n)
        if (n == line_no) return "\"" + line + "\"";
    return "(no such line)";
}

// The number, from 1, of the first line where `a` and `b` differ.
inline std::size_t First_different_line(const std::string& a, const std::string& b) {
    std::size_t line_no = 1;
    for (std::size_t i = 0; i < a.size() && i < b.size() && a[i] == b[i]; ++i)
        if (a[i] == '\n') ++line_no;
    return line_no;
}

}  // namespace golden_file_detail

// Whether `actual` is byte for byte the file at `ref_path`. A failure names
// the first line that differs, prints the whole of `actual` and says how to
// rewrite the reference.
inline testing::AssertionResult Matches_golden_file(const std::string& ref_path,
                                                    const std::string& actual) {
    using namespace golden_file_detail;
    const char* update = std::getenv("NIMBREL_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        std::ofstream out(ref_path, std::ios::binary | std::ios::trunc);
        out << actual;
        out.close();
        if (!out) return testing::AssertionFailure() << "cannot write " << ref_path;
        return testing::AssertionSuccess();
    }

    const char* const how_to_update =
        "\nIf the change is meant, run the test with NIMBREL_UPDATE_GOLDEN=1 in the environment "
        "to rewrite the reference, and review its diff.";
    std::ifstream in(ref_path, std::ios::binary);
    if (!in) {
        return testing::AssertionFailure() << "no reference file " << ref_path
                                           << "\n--- actual ---\n" << actual << "--- end ---"
                                           << how_to_update;
    }
    const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (expected == actual) return testing::AssertionSuccess();

    const std::size_t line_no = First_different_line(expected, actual);
    return testing::AssertionFailure()
           << ref_path << " differs from line " << line_no << " on:\n  reference: "
           << Line_at(expected, line_no) << "\n  actual:    " << Line_at(actual, line_no)
           << "\n--- actual ---\n" << actual << "--- end ---" << how_to_update;
}
