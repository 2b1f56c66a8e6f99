#include "store/csv_row.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>

#include "base/fixed_format.h"
#include "base/missing.h"
#include "calc/units.h"

namespace {

constexpr const char* Not_measured = "-999";
constexpr std::string_view Csv_name = "data.csv";

void Column(std::string& row, std::string_view text) {
    row += ',';
    row += text;
}

// A missing reading is written as the missing value with its column's
// decimals ("-999.00" for a two-decimal column), as programs reading the file
// expect; only the columns never measured hold a bare "-999".
void Reading(std::string& row, float value, int param_row) {
    Column(row, Fixed_text(Reading_missing(value) ? Missing_value : value, Unit_prec(param_row)));
}

void Placeholders(std::string& row, int count) {
    for (int i = 0; i < count; ++i) Column(row, Not_measured);
}

// Three columns of the observation time in local time by `format`
// ("%Y,%m,%d" or "%H,%M,%S").
void Time_columns(std::string& row, const StationData& r, const char* format) {
    if (r.obs_time == No_obs_time) return Placeholders(row, 3);
    const std::time_t t = static_cast<std::time_t>(r.obs_time);
    std::tm local{};
    char text[40];
    if (!localtime_r(&t, &local) || std::strftime(text, sizeof text, format, &local) == 0)
        return Placeholders(row, 3);
    Column(row, text);
}

}  // namespace

bool Csv_due(int interval, int minute) { return interval > 0 && minute % interval == 0; }

std::string Csv_row(const StationData& r, int ciconno, Csv_feels_like feels_like) {
    std::string row = "1.01";
    Time_columns(row, r, "%Y,%m,%d");
    Time_columns(row, r, "%H,%M,%S");
    Reading(row, r.wind, Param_wind_speed);
    Reading(row, r.gust, Param_wind_gust);
    Reading(row, Reading_missing(r.wind_dir) ? Missing_value : r.wind_dir * 45.0f,
            Param_wind_direction);
    Placeholders(row, 1);
    Reading(row, r.humidity, Param_humidity);
    Placeholders(row, 1);
    Reading(row, r.temp, Param_temperature);
    Reading(row, r.baro, Param_barometer);
    Placeholders(row, 2);
    Reading(row, r.rain_rate, Param_rain_rate);
    Column(row, std::to_string(ciconno));
    Placeholders(row, 9);
    Reading(row, feels_like == Csv_feels_like::Wind_chill ? r.wind_chill : Missing_value,
            Param_temperature);
    Placeholders(row, 1);
    Reading(row, feels_like == Csv_feels_like::Heat_index ? r.heat_index : Missing_value,
            Param_temperature);
    Reading(row, r.dewpoint, Param_temperature);
    Placeholders(row, 9);
    return row;
}

Text<260> Csv_pathname(std::string_view folder) {
    Text<260> path;
    if (folder.empty() || folder.size() + 1 + Csv_name.size() > path.capacity - 1) return path;
    std::string joined(folder);
    if (joined.back() != '/') joined += '/';
    joined += Csv_name;
    path = joined;
    return path;
}

bool Write_whole_file(const std::string& path, std::string_view text) {
    if (path.empty()) return false;
    std::string temp = path + ".XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0) return false;
    std::size_t done = 0;
    bool ok = true;
    while (ok && done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n > 0) done += static_cast<std::size_t>(n);
        else ok = false;
    }
    // The new file takes the permissions a plain new file would have.
    const mode_t mask = umask(0);
    umask(mask);
    ok = ok && fchmod(fd, 0666 & ~mask) == 0;
    ok = close(fd) == 0 && ok;
    if (ok && std::rename(temp.c_str(), path.c_str()) == 0) return true;
    unlink(temp.c_str());
    return false;
}
