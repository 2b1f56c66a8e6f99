#pragma once
// Advisories and alarms as the rest of the program reaches them. Until their
// code is built these do nothing.

struct Alert_state {
    int Warning_flag = 0;  // advisory level, 0 none to 4
    int Alarm_flag = 0;    // alarm state, 0 none
    int Alarm_timer = 0;   // alarm check interval in minutes (0: no periodic check)
};

extern Alert_state Alerts;

inline int& Warning_flag = Alerts.Warning_flag;
inline int& Alarm_flag = Alerts.Alarm_flag;
inline int& Alarm_timer = Alerts.Alarm_timer;

// The alarms view, prepared at start-up.
void Initialize_alarm_panel();
// Evaluates every alarm.
void Alarm_update();
// Reads "warning.txt" after its download.
void Update_warning_data();
// Reloads the advisory map.
void Severe_map_update();
