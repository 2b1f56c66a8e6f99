// The program's command line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "links/command_line.h"

namespace {

// --print-feed takes the next argument as its file even if it looks like an option, and an absent
// or empty name is Bad. Options with one dash, such as -platform, are passed over together with
// their value. Repeating one action is accepted, while two different actions are Bad.
TEST(Command_line, Options) {
    struct Case {
        std::vector<std::string> args;
        Command_line::Action action;
        const char* file;
    } cases[] = {
        {{}, Command_line::Run, ""},
        {{"--help"}, Command_line::Help, ""},
        {{"-h"}, Command_line::Help, ""},
        {{"--version"}, Command_line::Version, ""},
        {{"--print-feed", "metar.txt"}, Command_line::Print_feed, "metar.txt"},
        {{"--print-feed=/tmp/a b.txt"}, Command_line::Print_feed, "/tmp/a b.txt"},
        {{"--print-feed", "--version"}, Command_line::Print_feed, "--version"},
        {{"-platform", "offscreen"}, Command_line::Run, ""},
        {{"-platform=offscreen", "--version"}, Command_line::Version, ""},
        {{"--print-feed"}, Command_line::Bad, ""},
        {{"--print-feed="}, Command_line::Bad, ""},
        {{"--verison"}, Command_line::Bad, ""},
        {{"--help", "--version"}, Command_line::Bad, ""},
        {{"--help", "--help"}, Command_line::Help, ""},
        {{"-display", ":1", "--version"}, Command_line::Version, ""},
    };
    for (const Case& c : cases) {
        const Command_line line = Read_command_line(c.args);
        // Joined only to show in a failure which arguments were read.
        std::string joined;
        for (const auto& a : c.args) joined += a + " ";
        EXPECT_EQ(line.action, c.action) << joined;
        EXPECT_EQ(line.file, c.file) << joined;
        // An error text is present exactly when the action is Bad, so callers may test either one.
        EXPECT_EQ(line.error.empty(), c.action != Command_line::Bad) << joined;
        // The message must fit on one line.
        EXPECT_EQ(line.error.find('\n'), std::string::npos) << joined;
    }
}

}  // namespace
