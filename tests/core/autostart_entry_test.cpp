// The autostart entry that starts the program at logon: where it lives, what
// it says, and how it reads back.
#include <gtest/gtest.h>

#include <string>

#include "links/autostart_entry.h"

namespace {

TEST(Autostart_entry, Path) {
    EXPECT_EQ(Autostart_entry_path("/cfg", "/home/u"), "/cfg/autostart/nimbrel.desktop");
    EXPECT_EQ(Autostart_entry_path("/cfg/", "/home/u"), "/cfg/autostart/nimbrel.desktop");
    EXPECT_EQ(Autostart_entry_path("", "/home/u"), "/home/u/.config/autostart/nimbrel.desktop");
    EXPECT_EQ(Autostart_entry_path("relative", "/home/u"),
              "/home/u/.config/autostart/nimbrel.desktop");
    EXPECT_EQ(Autostart_entry_path("", ""), "");
}

std::string Exec_line(const std::string& text) {
    const std::size_t at = text.find("\nExec=");
    if (at == std::string::npos) return {};
    return text.substr(at + 1, text.find('\n', at + 1) - at - 1);
}

TEST(Autostart_entry, ExecQuotesThePath) {
    struct Case {
        const char* path;
        const char* exec;
    } cases[] = {
        {"/usr/bin/nimbrel", R"(Exec="/usr/bin/nimbrel")"},
        {"/home/u/My Programs/nimbrel", R"(Exec="/home/u/My Programs/nimbrel")"},
        {R"(/opt/a"b/$HOME/`x`/c\d/100%/nimbrel)",
         R"(Exec="/opt/a\\"b/\\$HOME/\\`x\\`/c\\\\d/100%%/nimbrel")"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Exec_line(Autostart_entry_text(c.path, true)), c.exec) << c.path;
        EXPECT_EQ(Exec_line(Autostart_entry_text(c.path, false)), c.exec) << c.path;
    }
    EXPECT_EQ(Autostart_entry_text("", true), "");
    EXPECT_EQ(Autostart_entry_text("/bin/a\nHidden=false", true), "");
}

TEST(Autostart_entry, WrittenEntryReadsBack) {
    for (const char* path : {"/usr/bin/nimbrel", "/home/u/My Programs/nimbrel"}) {
        EXPECT_EQ(Read_autostart_entry(Autostart_entry_text(path, true)), Autostart_state::On);
        EXPECT_EQ(Read_autostart_entry(Autostart_entry_text(path, false)), Autostart_state::Off);
    }
}

TEST(Autostart_entry, ReadingEntriesWrittenByOthers) {
    struct Case {
        const char* text;
        Autostart_state state;
    } cases[] = {
        {"[Desktop Entry]\nExec=nimbrel\n", Autostart_state::On},
        {"# by hand\n[Desktop Entry]\nType=Application\n  Exec = /x/nimbrel  \n", Autostart_state::On},
        {"[Desktop Entry]\nExec=\n", Autostart_state::Off},
        {"[Desktop Entry]\nExec=\"\"\n", Autostart_state::Off},
        {"[Desktop Entry]\nName=Nimbrel\n", Autostart_state::Off},
        {"[Desktop Entry]\nExec=nimbrel\nHidden=true\n", Autostart_state::Off},
        {"[Desktop Entry]\nHidden=true\nExec=nimbrel\n", Autostart_state::Off},
        {"[Desktop Entry]\nExec=nimbrel\nX-GNOME-Autostart-enabled=false\nHidden=false\n",
         Autostart_state::Off},
        {"[Desktop Entry]\r\nExec=nimbrel\r\nHidden=false\r\n", Autostart_state::On},
        {"[Desktop Action x]\nExec=nimbrel\n[Desktop Entry]\nName=N\n", Autostart_state::Off},
        {"", Autostart_state::Unknown},
        {"\x7f" "ELF\x01\x02 not an entry", Autostart_state::Unknown},
        {"Exec=nimbrel\n", Autostart_state::Unknown},
    };
    for (const Case& c : cases) EXPECT_EQ(Read_autostart_entry(c.text), c.state) << c.text;
}

}  // namespace
