/*
 * Checks the folders the program keeps its files in and the two files it reads from its own
 * folder. Make_data_dirs creates the folders and records them in the global Dirs, from which
 * Seed_settings_file then learns where to copy the shipped settings. The tests work on real files
 * in temporary folders, and Read_sponsor_code needs only the program folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "base/config.h"
#include "base/data_dirs.h"

namespace fs = std::filesystem;

namespace {

class Temp_dir {
public:
    Temp_dir() {
        // mkdtemp replaces the X's in place, so this must be a writable array and not a pointer to
        // a literal.
        char tmpl[] = "/tmp/nimbrel-test-XXXXXX";
        path_ = mkdtemp(tmpl);
    }
    ~Temp_dir() { fs::remove_all(path_); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

void Write(const std::string& path, const std::string& text) {
    // An ofstream creates a file but not its folders, so these are made first.
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(Data_dirs, CreatedBelowTheDataDirectory) {
    Temp_dir tmp;
    const std::string data = tmp.path() + "/a/b/nimbrel";
    EXPECT_TRUE(Make_data_dirs(data));
    EXPECT_EQ(Dirs.Data_dir, data);
    EXPECT_EQ(Dirs.Directory_data, data + "/data");
    EXPECT_EQ(Dirs.Directory_csv, data + "/csv");
    EXPECT_TRUE(fs::is_directory(data + "/data"));
    EXPECT_TRUE(fs::is_directory(data + "/csv"));
    // Every start of the program calls this on folders that already exist, so that must count as
    // success.
    EXPECT_TRUE(Make_data_dirs(data)) << "creating them again is harmless";
}

TEST(Data_dirs, UnusableFolderIsNamedWithTheReason) {
    struct Case {
        const char* name;
        std::string file;  // a regular file made first, below the temporary folder
        std::string data_dir;
        std::string folder;  // the folder reported
        std::string reason;
    };
    // The expected wording is taken from the system library, so the test does not depend on its
    // exact text.
    const std::string not_a_dir = std::make_error_code(std::errc::not_a_directory).message();
    std::vector<Case> cases = {
        {"path through a file", "file", "file/nimbrel", "file/nimbrel", not_a_dir},
        {"data directory is a file", "nimbrel", "nimbrel", "nimbrel", not_a_dir},
        {"data folder is a file", "nimbrel/data", "nimbrel", "nimbrel/data", not_a_dir},
        {"csv folder is a file", "nimbrel/csv", "nimbrel", "nimbrel/csv", not_a_dir},
    };
    for (const Case& c : cases) {
        // Each case needs an empty folder, because "nimbrel" is a plain file in one case and a
        // folder in the next.
        Temp_dir tmp;
        Write(tmp.path() + "/" + c.file, "x");
        Data_dir_problem problem;
        EXPECT_FALSE(Make_data_dirs(tmp.path() + "/" + c.data_dir, &problem)) << c.name;
        // The problem names the folder that could not be used, not always the one asked for: with
        // a file at nimbrel/csv the call is for nimbrel and the report says nimbrel/csv.
        EXPECT_EQ(problem.folder, tmp.path() + "/" + c.folder) << c.name;
        EXPECT_EQ(problem.reason, c.reason) << c.name;
    }
}

TEST(Data_dirs, FolderThatTakesNoFilesIsUnusable) {
    // /proc is a folder where nobody, root included, can create a file: the
    // same as a read-only folder for any other user.
    Data_dir_problem problem;
    EXPECT_FALSE(Make_data_dirs("/proc", &problem));
    EXPECT_EQ(problem.folder, "/proc");
    EXPECT_FALSE(problem.reason.empty());
}

// NIMBREL_DATA_DIR is taken as it stands, XDG_DATA_HOME gets /nimbrel added, and HOME gets
// /.local/share/nimbrel. Each of the first two is unset before the next step so that the following
// one decides.
TEST(Data_dirs, EnvironmentChoosesTheDirectory) {
    setenv("NIMBREL_DATA_DIR", "/somewhere/else", 1);
    EXPECT_EQ(Data_dir_from_environment(), "/somewhere/else");
    unsetenv("NIMBREL_DATA_DIR");
    setenv("XDG_DATA_HOME", "/xdg", 1);
    EXPECT_EQ(Data_dir_from_environment(), "/xdg/nimbrel");
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/home/ada", 1);
    EXPECT_EQ(Data_dir_from_environment(), "/home/ada/.local/share/nimbrel");
}

TEST(Settings_file, CopiedOnFirstRunOnly) {
    Temp_dir program, data;
    Write(program.path() + "/data/setup.bin", "shipped");
    // Must come before the seeding, which is told only the program folder and finds its target
    // through Dirs.
    Make_data_dirs(data.path());

    EXPECT_TRUE(Seed_settings_file(program.path()));
    EXPECT_EQ(Read(data.path() + "/data/setup.bin"), "shipped");

    Write(data.path() + "/data/setup.bin", "the user's settings");
    // False means nothing was copied; here the user's file was already there and must not be
    // overwritten.
    EXPECT_FALSE(Seed_settings_file(program.path()));
    EXPECT_EQ(Read(data.path() + "/data/setup.bin"), "the user's settings");
}

TEST(Settings_file, NothingShippedNothingCopied) {
    Temp_dir program, data;
    Make_data_dirs(data.path());
    EXPECT_FALSE(Seed_settings_file(program.path()));
    EXPECT_FALSE(fs::exists(data.path() + "/data/setup.bin"));
}

// A missing file gives the built-in "tessaly", but an empty file or a blank last line gives an
// empty code. Line ends of either kind are removed.
TEST(Sponsor_code, LastLineWins) {
    struct Case {
        const char* name;
        const char* file;  // nullptr: no file
        std::string expected;
    };
    const std::string long_line(100, 'x');
    const Case cases[] = {
        {"missing file", nullptr, "tessaly"},
        {"empty file", "", ""},
        {"one line", "acme\n", "acme"},
        {"no line end", "acme", "acme"},
        {"several lines", "first\nsecond\nthird\n", "third"},
        {"windows line ends", "first\r\nsecond\r\n", "second"},
        {"blank last line", "acme\n\n", ""},
    };
    for (const Case& c : cases) {
        Temp_dir program;
        if (c.file) Write(program.path() + "/data/sponsor.dat", c.file);
        EXPECT_EQ(Read_sponsor_code(program.path()), c.expected) << c.name;
    }
    Temp_dir program;
    Write(program.path() + "/data/sponsor.dat", "a\n" + long_line + "\n");
    // 100 characters are read as 79 and then 21, and the second piece replaces the first just as a
    // new line would.
    EXPECT_EQ(Read_sponsor_code(program.path()), std::string(100 - 79, 'x'))
        << "a line longer than 79 bytes is read in pieces; the last piece stays";
}
