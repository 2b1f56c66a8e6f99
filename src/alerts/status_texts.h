#pragma once
// What the status strip's advisory and alarm pictures say to assistive
// technology, where the eye reads their colour: a plain sentence of the state
// they show. Bytes in the program's Windows-1252 encoding.
#include <string>
#include <string_view>

// The advisory picture at `level` (0 none to 4): "No advisories" at level 0
// or below, else "Advisory: " and the status strip's description ("Advisory:
// Tornado Warning"), or "Advisory in force" when there is no description.
std::string Advisory_state_text(int level, std::string_view description);

// The alarm picture: "No alarms" while no alarm fires, else the alarm message
// ("Alarms: Wind Speed, Humidity"), or "Alarm sounding" when it is empty.
std::string Alarm_state_text(int alarm_flag, std::string_view message);

// The alarm panel's lamp of slot `slot`: named "Alarm 3", it reads
// "Alarm 3 firing" or "Alarm 3 quiet".
std::string Alarm_lamp_name(int slot);
std::string Alarm_lamp_text(int slot, bool lit);

// The strip's attention picture (shown without a notification area) while an
// advisory or alarm asks for attention: the alarm's state when one fires, else
// the advisory's.
std::string Attention_state_text(int level, std::string_view description, int alarm_flag,
                                 std::string_view message);
