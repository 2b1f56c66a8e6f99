#include "base/data_dirs.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

Program_dirs Dirs;

namespace {

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// Creates `dir` when needed and checks that a file can be made in it. Returns
// "" when it can, else the reason.
std::string Make_writable_dir(const std::string& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (!fs::is_directory(dir, ec)) {
        if (ec) return ec.message();
        return std::make_error_code(std::errc::not_a_directory).message();
    }
    std::string probe = Join_path(dir, ".nimbrel-write-check-XXXXXX");
    const int fd = mkstemp(probe.data());
    if (fd < 0) return std::strerror(errno);
    close(fd);
    unlink(probe.c_str());
    return {};
}

}  // namespace

std::string Join_path(const std::string& dir, const std::string& name) {
    if (dir.empty()) return name;
    if (dir.back() == '/') return dir + name;
    return dir + "/" + name;
}

std::string Data_dir_from_environment() {
    std::string dir = Env("NIMBREL_DATA_DIR");
    if (!dir.empty()) return dir;
    std::string xdg = Env("XDG_DATA_HOME");
    if (!xdg.empty()) return Join_path(xdg, "nimbrel");
    return Join_path(Join_path(Env("HOME"), ".local/share"), "nimbrel");
}

bool Make_data_dirs(const std::string& data_dir, Data_dir_problem* problem) {
    Dirs.Data_dir = data_dir;
    Dirs.Directory_data = Join_path(data_dir, "data");
    Dirs.Directory_csv = Join_path(data_dir, "csv");
    for (const std::string& dir : {Dirs.Data_dir.str(), Dirs.Directory_data.str(), Dirs.Directory_csv.str()}) {
        const std::string reason = Make_writable_dir(dir);
        if (reason.empty()) continue;
        if (problem) *problem = {dir, reason};
        return false;
    }
    return true;
}

bool Seed_settings_file(const std::string& program_dir) {
    const std::string target = Join_path(Dirs.Directory_data.str(), "setup.bin");
    std::error_code ec;
    if (fs::exists(target, ec) || ec) return false;
    const std::string shipped = Join_path(Join_path(program_dir, "data"), "setup.bin");
    return fs::copy_file(shipped, target, fs::copy_options::skip_existing, ec) && !ec;
}

std::string Read_sponsor_code(const std::string& program_dir) {
    const std::string path = Join_path(Join_path(program_dir, "data"), "sponsor.dat");
    std::FILE* f = std::fopen(path.c_str(), "r");
    if (!f) return "tessaly";
    // fgets with an 80-byte buffer: each call reads at most 79 bytes, so a long
    // line arrives in pieces and the last piece read is what stays.
    char line[80];
    std::string code;
    while (std::fgets(line, sizeof line, f)) code = line;
    std::fclose(f);
    while (!code.empty() && (code.back() == '\n' || code.back() == '\r')) code.pop_back();
    return code;
}

std::string Feed_file(std::string_view name) {
    return Join_path(Dirs.Directory_data.str(), std::string(name));
}

std::string Fav_file(int slot) {
    char name[24];
    std::snprintf(name, sizeof name, "fav%i.txt", slot);
    return Feed_file(name);
}

std::string Settings_file() { return Feed_file("setup.bin"); }
