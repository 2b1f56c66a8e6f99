#include "alerts/alarm_eval.h"

#include <cctype>

#include "base/missing.h"
#include "feed/parameters.h"

namespace {

bool Live_only(int parameter) { return Param_list[parameter].live_only; }

bool Out_of_range(float value, float min_value, float max_value) {
    if (Reading_missing(value)) return false;
    return value < min_value || value > max_value;
}

// True when the slot fires at any row in its scope.
bool Slot_fires(const Alarm_settings& s, int slot, const Alarm_data& data, int no_rows,
                int live_row) {
    const int p = s.Alarm_parameter[slot];
    const bool every = s.Alarm_station[slot] != 0 && !Live_only(p);
    for (int row = 1; row <= no_rows; ++row) {
        if (!every && row != live_row) continue;
        if (Out_of_range(data[p][row], s.Alarm_min_value[slot], s.Alarm_max_value[slot]))
            return true;
    }
    return false;
}

}  // namespace

bool Alarm_parameter_valid(int parameter) {
    return parameter >= 0 && parameter < Param_count && Param_list[parameter].alarm;
}

void Fill_alarm_data(Alarm_data& data, const StationData* rows, int no_rows, int live_row,
                     Feels_like_kind feels_like) {
    if (no_rows > Max_rows) no_rows = Max_rows;
    for (int p = 0; p < Param_count; ++p)
        for (int row = 0; row <= Max_rows; ++row) data[p][row] = Missing_value;
    const int feels_like_row = Feels_like_row(feels_like);
    for (const Param_entry& p : Param_list) {
        if (!p.alarm) continue;
        if (p.live_only) {
            if (p.row == feels_like_row && live_row >= 1 && live_row <= no_rows)
                data[p.row][live_row] = rows[live_row].*p.shown;
            continue;
        }
        for (int row = 1; row <= no_rows; ++row) data[p.row][row] = rows[row].*p.shown;
    }
}

Alarm_result Alarm_evaluate(const Alarm_settings& s, const Alarm_data& data, int no_rows,
                            int live_row) {
    Alarm_result out;
    if (no_rows > Max_rows) no_rows = Max_rows;
    for (int slot = 1; slot <= Alarm_slots; ++slot) {
        const int p = s.Alarm_parameter[slot];
        if (!Alarm_parameter_valid(p) || !Slot_fires(s, slot, data, no_rows, live_row)) continue;
        out.fired[slot] = true;
        if (!out.Alarm_flag)
            out.Alarm_message.format("Alarms: %s", Param_list[p].name);
        else
            out.Alarm_message.append(", ").append(Param_list[p].name);
        out.Alarm_flag = 1;
        if (!s.Alarm_soundfile[slot].empty()) out.starts.push_back(s.Alarm_soundfile[slot]);
    }
    if (!out.Alarm_flag) out.Alarm_message = "No Alarms";
    return out;
}

bool Is_wave_file(std::string_view file) {
    for (std::size_t i = 0; i + 4 <= file.size(); ++i) {
        if (file[i] != '.') continue;
        const char w = static_cast<char>(std::tolower(static_cast<unsigned char>(file[i + 1])));
        const char a = static_cast<char>(std::tolower(static_cast<unsigned char>(file[i + 2])));
        const char v = static_cast<char>(std::tolower(static_cast<unsigned char>(file[i + 3])));
        if (w == 'w' && a == 'a' && v == 'v') return true;
    }
    return false;
}
