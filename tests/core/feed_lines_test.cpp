// Reading a feed as lines of at most 199 bytes.
#include <gmock/gmock.h>

#include <cstdio>
#include <string>
#include <vector>

#include "feed/feed_lines.h"

using ::testing::ElementsAre;

namespace {

std::vector<std::string> Lines_of(Feed_line_source& source) {
    std::vector<std::string> lines;
    std::string_view line;
    while (source.Next(line)) lines.emplace_back(line);
    return lines;
}

std::vector<std::string> Text_lines(const std::string& text) {
    Feed_text_lines source(text);
    return Lines_of(source);
}

TEST(Feed_lines, PiecesEndAtLineEndsOr199Bytes) {
    EXPECT_THAT(Text_lines("a:1\nb:2\r\n\nlast"), ElementsAre("a:1\n", "b:2\r\n", "\n", "last"));
    EXPECT_THAT(Text_lines(""), ElementsAre());
    const std::string x199(199, 'x');
    EXPECT_THAT(Text_lines(x199 + "\n"), ElementsAre(x199, "\n"));
    EXPECT_THAT(Text_lines(std::string(198, 'y') + "\nz"), ElementsAre(std::string(198, 'y') + "\n", "z"));
    EXPECT_THAT(Text_lines(std::string(450, 'w')),
                ElementsAre(std::string(199, 'w'), std::string(199, 'w'), std::string(52, 'w')));
}

TEST(Feed_lines, NulEndsTheLineText) {
    const std::string text("Temp\0F:70\nCity:X\n", 17);
    EXPECT_THAT(Text_lines(text), ElementsAre("Temp", "City:X\n"));
    EXPECT_THAT(Text_lines(std::string(3, '\0')), ElementsAre(""));
}

TEST(Feed_lines, FileGivesTheSameLinesAsText) {
    // Long enough to cross the file buffer several times, with long lines,
    // NUL bytes and every byte value.
    std::string text;
    for (int i = 0; i < 3000; ++i) {
        text += "StationID:K" + std::to_string(i) + "\n";
        text += std::string(static_cast<std::size_t>(i % 450), static_cast<char>(i % 256));
        text += "\n";
    }
    const std::string path = testing::TempDir() + "feed_lines_test.txt";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);

    Feed_file_lines file(path.c_str());
    ASSERT_TRUE(file.Is_open());
    EXPECT_EQ(Lines_of(file), Text_lines(text));
    std::remove(path.c_str());
}

TEST(Feed_lines, UnreadableFileHasNoLines) {
    Feed_file_lines file("/nonexistent/metar.txt");
    EXPECT_FALSE(file.Is_open());
    std::string_view line;
    EXPECT_FALSE(file.Next(line));
}

}  // namespace
