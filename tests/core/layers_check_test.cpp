// The layer check that every build runs: it passes the program's own sources
// and fails a tree with an include that points up, Qt in a decision folder or
// a cycle between folders.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string Script = std::string(NIMBREL_FIXTURES) + "/../tools/check_layers.sh";

int Check(const fs::path& src) {
    const std::string command = "bash '" + Script + "' '" + src.string() + "' >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct File {
    const char* path;
    const char* text;
};

// A small source tree of the given files under a fresh temporary folder.
fs::path Tree(const std::vector<File>& files) {
    static int count = 0;
    const fs::path root = fs::temp_directory_path() /
                          ("nimbrel_layers_" + std::to_string(::getpid()) + "_" +
                           std::to_string(++count));
    fs::remove_all(root);
    for (const File& f : files) {
        fs::create_directories((root / f.path).parent_path());
        std::ofstream(root / f.path) << f.text;
    }
    return root;
}

}  // namespace

TEST(Layers, TheProgramsOwnSourcesPointDown) {
    EXPECT_EQ(Check(std::string(NIMBREL_FIXTURES) + "/../src"), 0);
}

TEST(Layers, UpwardIncludesQtInDecisionsAndCyclesFail) {
    const File base{"base/text.h", "#pragma once\n"};
    const File feed{"feed/records.h", "#include \"base/text.h\"\n"};
    const File platform{"platform/controls.h", "#include \"base/text.h\"\n#include <QWidget>\n"};
    const File feed_ui{"feed/ui/list.h", "#include \"platform/controls.h\"\n#include \"feed/records.h\"\n"};
    const File app{"app/ui/startup.cpp", "#include \"feed/ui/list.h\"\n"};
    struct Case {
        const char* name;
        File extra;
        int status;
    };
    const Case cases[] = {
        {"layers as they should be", {"calc/units.h", "#include \"base/text.h\"\n"}, 0},
        {"platform includes an area", {"platform/tray.h", "#include \"feed/records.h\"\n"}, 1},
        {"a decision includes the platform", {"calc/units.h", "#include \"platform/controls.h\"\n"}, 1},
        {"an area's ui includes the shell", {"display/ui/table.h", "#include \"app/ui/x.h\"\n"}, 1},
        {"base includes an area", {"base/missing.h", "#include \"feed/records.h\"\n"}, 1},
        {"Qt in a decision folder", {"calc/sun.cpp", "#include <QString>\n"}, 1},
        {"one area includes another", {"display/table.h", "#include \"feed/records.h\"\n"}, 0},
    };
    for (const Case& c : cases) {
        const fs::path root = Tree({base, feed, platform, feed_ui, app, c.extra});
        EXPECT_EQ(Check(root), c.status) << c.name;
        fs::remove_all(root);
    }
    // feed <-> display through their decisions.
    const fs::path root = Tree({base, feed, {"display/table.h", "#include \"feed/records.h\"\n"},
                                {"feed/rows.h", "#include \"display/table.h\"\n"}});
    EXPECT_EQ(Check(root), 1) << "a cycle between folders";
    fs::remove_all(root);
}
