#pragma once
// Threshold alarms: eight slots, each watching one quantity at the live
// station or at every nearby station, firing when a reading leaves the range
// from its minimum to its maximum (a reading equal to a limit is allowed).
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "feed/parameters.h"
#include "feed/records.h"

constexpr int Alarm_slots = 8;
constexpr int Advisory_levels = 4;

// The settings of the alarms panel; slots and levels count from 1.
struct Alarm_settings {
    int Alarm_parameter[Alarm_slots + 1] = {};  // a Param_list row an alarm may watch; else Off
    int Alarm_station[Alarm_slots + 1] = {};    // 0 live station only, else every station
    float Alarm_min_value[Alarm_slots + 1] = {};
    float Alarm_max_value[Alarm_slots + 1] = {};
    std::string Alarm_soundfile[Alarm_slots + 1];
    int Alarm_on[Advisory_levels + 1] = {};  // advisory sound of level i enabled
    std::string Alarm_wsoundfile[Advisory_levels + 1];
    int Alarm_timer = 0;   // check interval, minutes
    int Alarm_notify = 1;  // desktop notifications
};

// True for a parameter row an alarm can watch; others count as Off.
bool Alarm_parameter_valid(int parameter);

// AlarmData: per parameter row, the reading of each station row 1 to No_rows
// (user's units). The live-only readings (wind chill, heat index) hold a
// reading only at the live station, and only the one computed at this
// refresh; the rest is missing.
using Alarm_data = float[Param_count][Max_rows + 1];
void Fill_alarm_data(Alarm_data& data, const StationData* rows, int no_rows, int live_row,
                     Feels_like_kind feels_like);

struct Alarm_result {
    int Alarm_flag = 0;                // 1 when any slot fired
    Text<204> Alarm_message;           // "Alarms: ..." or "No Alarms"
    bool fired[Alarm_slots + 1] = {};  // slot indicators
    std::vector<std::string> starts;   // files to play or run, one per firing slot
};

// Evaluates every slot over rows 1 to `no_rows` of `data`. A missing reading
// never fires. The message lists each firing slot's quantity once, in slot
// order. A firing slot with a file starts it once per evaluation, however many
// stations are out of range.
Alarm_result Alarm_evaluate(const Alarm_settings& settings, const Alarm_data& data, int no_rows,
                            int live_row);

// True when `file` names a wave file to play (".wav" anywhere, in any case);
// any other file is started as a program.
bool Is_wave_file(std::string_view file);
