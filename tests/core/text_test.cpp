/*
 * Checks that Text<N> keeps at most N - 1 characters and drops the rest.
 */
#include <gtest/gtest.h>

#include "base/text.h"

TEST(Text, CutsToCapacityAndStopsAtNul) {
    Text<5> t("abcdefgh");
    EXPECT_EQ(t, "abcd");
    t.append("xyz");
    EXPECT_EQ(t, "abcd");
    // The view spans five bytes, but the text ends at the NUL.
    t = std::string_view("ab\0cd", 5);
    EXPECT_EQ(t, "ab");
    t.append("cdef");
    EXPECT_EQ(t, "abcd");
}

TEST(Text, FormatCutsToFit) {
    Text<8> t;
    t.format("%s-%d", "station", 12345);
    EXPECT_EQ(t, "station");
    t.format("%d", 42);
    EXPECT_EQ(t, "42");
}

TEST(Text, ReplaceBytes) {
    Text<20> t("New York City");
    t.replace(' ', '_');
    EXPECT_EQ(t, "New_York_City");
}
