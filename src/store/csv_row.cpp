#include "store/csv_row.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>

#include "base/fixed_format.h"
#include "base/missing.h"
#include "feed/parameters.h"

namespace {

constexpr const char* Not_measured = "-999";
constexpr std::string_view Csv_name = "data.csv";

// The columns the parameter table does not fill.
constexpr int Column_version = 1;
constexpr int Column_first_time = 2;  // year, month, day, hour, minute, second
constexpr int Column_conditions = 19;

constexpr bool Reading_columns_fit() {
    bool used[Csv_columns + 1] = {};
    for (int c = Column_first_time; c < Column_first_time + 6; ++c) used[c] = true;
    used[Column_version] = used[Column_conditions] = true;
    for (const Param_entry& p : Param_list) {
        if (p.csv_column == 0) continue;
        if (p.csv_column < 1 || p.csv_column > Csv_columns || used[p.csv_column]) return false;
        used[p.csv_column] = true;
    }
    return true;
}
static_assert(Reading_columns_fit(), "each reading has a column of its own within the row");

// Six columns of the observation time in local time: year, month, day, hour,
// minute, second; left as they are when the station gave no time.
void Time_columns(std::string* columns, const StationData& r) {
    if (r.obs_time == No_obs_time) return;
    const std::time_t t = static_cast<std::time_t>(r.obs_time);
    std::tm local{};
    if (!localtime_r(&t, &local)) return;
    const char* formats[6] = {"%Y", "%m", "%d", "%H", "%M", "%S"};
    char text[40];
    for (int i = 0; i < 6; ++i)
        if (std::strftime(text, sizeof text, formats[i], &local) != 0)
            columns[Column_first_time + i] = text;
}

}  // namespace

bool Csv_due(int interval, int minute) { return interval > 0 && minute % interval == 0; }

std::string Csv_row(const StationData& r, int ciconno, Feels_like_kind feels_like) {
    std::string columns[Csv_columns + 1];
    for (std::string& c : columns) c = Not_measured;
    columns[Column_version] = "1.01";
    Time_columns(columns, r);
    columns[Column_conditions] = std::to_string(ciconno);
    // A missing reading is written as the missing value with its column's
    // decimals ("-999.00" for a two-decimal column), as programs reading the
    // file expect; only the columns never measured hold a bare "-999".
    for (const Param_entry& p : Param_list) {
        if (p.csv_column == 0) continue;
        float value = Missing_value;
        if (!p.live_only || p.row == Feels_like_row(feels_like)) {
            const float shown = r.*p.shown;
            if (!Reading_missing(shown)) value = shown * p.csv_scale;
        }
        columns[p.csv_column] = Fixed_text(Reading_missing(value) ? Missing_value : value, Unit_prec(p.row));
    }
    std::string row = columns[1];
    for (int c = 2; c <= Csv_columns; ++c) {
        row += ',';
        row += columns[c];
    }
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
