// A downloaded picture's kind is told from its first bytes, so that only its
// own decoder is loaded.
#include <gtest/gtest.h>

#include <string>

#include "base/picture_format.h"

TEST(Picture_format, SignaturesOfTheShownKindsAndNothingElse) {
    using namespace std::string_literals;
    const struct {
        std::string bytes;
        const char* format;
    } cases[] = {
        {"GIF89a\x01\x00\x01\x00"s, "gif"},
        {"GIF87a\x01\x00"s, "gif"},
        {"GIF88a"s, ""},
        {"\x89PNG\r\n\x1a\n\0\0\0\rIHDR"s, "png"},
        {"\x89PNG\r\n"s, ""},  // cut short
        {"\xFF\xD8\xFF\xE0\0\x10JFIF"s, "jpeg"},
        {"\xFF\xD8"s, ""},
        {"BM\x36\x0c\0\0\0\0\0\0\x36\0\0\0"s, "bmp"},
        {"BM"s, ""},
        {"\0\0\x01\0\x01\0\x10\x10"s, "ico"},
        {"\0\0\x01\0\0\0"s, ""},  // no image in it
        {"\0\0\x02\0\x01\0"s, ""},  // a cursor file
        {"RIFF\0\0\0\0WEBPVP8 "s, ""},
        {"II*\0"s, ""},  // TIFF
        {"<html><body>GIF89a</body></html>"s, ""},
        {""s, ""},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(Picture_format(c.bytes), c.format) << testing::PrintToString(c.bytes);
}
