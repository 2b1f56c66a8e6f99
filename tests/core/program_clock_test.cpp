#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "base/program_clock.h"

TEST(ProgramClock, ScaleIsAWholeNumberFromOneToTheLongest) {
    struct Case {
        const char* text;
        int scale;
    } cases[] = {
        {nullptr, 1}, {"", 1},      {"1", 1},       {"144", 144},  {"1000", 1000},
        {"1001", 1000}, {"99999999999999999999", 1000}, {"0", 1},  {"-5", 1},
        {"12x", 1},   {"x", 1},     {" 7", 7},      {"2.5", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Parse_time_scale(c.text), c.scale) << (c.text ? c.text : "(none)");
}

TEST(ProgramClock, ScaledTimeStartsAtTheStartAndRunsScaleTimesFaster) {
    const std::time_t start = 1718139600;  // 2024-06-11 21:00 UTC
    EXPECT_EQ(Scaled_time(start, 0.0, 144), start);
    EXPECT_EQ(Scaled_time(start, 600.0, 144), start + 86400) << "ten minutes hold a day";
    EXPECT_EQ(Scaled_time(start, 2.5, 1), start + 2);
    EXPECT_EQ(Scaled_time(start, 0.5, 6), start + 3) << "one three-second tick";
    EXPECT_EQ(Scaled_time(start, -1.0, 144), start) << "never before the start";
}

TEST(ProgramClock, UnscaledClockIsTheWallClockAndScaledClockRunsAhead) {
    Start_program_clock(nullptr);
    EXPECT_EQ(Program_time_scale(), 1);
    const std::time_t before = std::time(nullptr);
    const std::time_t now = Program_now();
    EXPECT_GE(now, before);
    EXPECT_LE(now, std::time(nullptr));

    Start_program_clock("1000");
    EXPECT_EQ(Program_time_scale(), 1000);
    const std::time_t started = std::time(nullptr);
    const Program_clock_origin origin = Program_clock_started();
    EXPECT_LE(origin.start, started);
    EXPECT_NEAR(origin.real_start, static_cast<double>(origin.start), 1.0);
    const std::time_t t0 = Program_now();
    EXPECT_GE(t0, started - 1);
    const std::timespec pause{0, 20'000'000};  // 20 ms: 20 s of scaled time
    nanosleep(&pause, nullptr);
    const std::time_t t1 = Program_now();
    EXPECT_GE(t1 - t0, 15);
    EXPECT_LT(t1 - t0, 20 + 1000 * 2) << "no more than a couple of real seconds' worth";
    Start_program_clock(nullptr);
}
