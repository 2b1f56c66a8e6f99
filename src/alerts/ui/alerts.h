#pragma once
// Advisories and alarms as the rest of the program reaches them: the state
// the tray icon reads, and the entry points of the shell and the live panel.
// They raise the tray icon's attention request (Tray_flag, tray/tray_rules.h)
// when a new advisory level arrives while the window is hidden and whenever
// Alarm_flag changes. Main thread only.
#include "alerts/alarm_eval.h"
#include "alerts/alarm_timing.h"
#include "base/text.h"

struct Alert_state {
    int Warning_flag = 0;       // advisory level of the last parse, 0 none to 4
    int Last_warning_flag = 0;  // level of the previous indicator update
    int Alarm_flag = 0;         // 1 when an alarm fired at the last evaluation
    int Last_alarm_flag = 0;    // Alarm_flag after the previous evaluation
    int First_advisory_sound_done = 0;
    Text<80> Warning_description = "No Advisories";
    Text<204> Alarm_message = "No Alarms";
    Alarm_settings Settings;  // read from the alarms panel
    Alarm_check_clock Check_clock;  // the live panel's last alarm check
    Minute_gate Sound_gate;         // advisory sounds and programs
};

extern Alert_state Alerts;

// Everything back to the start of a run (tests start the program many times).
void Reset_alert_state();


// The alarms panel's lists filled and its handlers connected, then its
// settings read (start-up, after the panel state is restored).
void Initialize_alarm_panel();
// Every alarm and advisory-sound field of the panel into Alerts.Settings; an
// empty sound file becomes the shipped "sounds/chirp.wav".
void Get_alarm_settings();
// Evaluates every alarm now: indicators, message, status strip, tray request,
// one sound or program per firing slot, a notification when alarms start.
void Alarm_update();
// The live panel's refresh: Alarm_update at the first refresh of the run and
// then in each due clock minute (see Alarm_check_due).
void Alarm_update_when_due();

// The advisory completion: parses "warning.txt" when the last answer held
// advisories, else shows "No Advisories"; then the indicator.
void Update_warning_data();
// The status strip's advisory icon and the tray request on a level change;
// a notification when the level rises.
void Update_warning_led();
// Plays the advisory sound of `level` 1 to 4 when it is switched on.
void Play_warning(int level);
// Shows the chosen advisory map in the image view.
void Severe_map_update();
