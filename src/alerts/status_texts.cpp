/*
 * Words the advisory and alarm states as sentences, testing the state before the text. A leftover
 * description at level 0 is therefore ignored, and level 2 without one gives "Advisory in force".
 * With alarm_flag 1 and level 3, the combined text comes from the alarm alone.
 */
#include "alerts/status_texts.h"

std::string Advisory_state_text(int level, std::string_view description) {
    if (level <= 0) return "No advisories";
    if (description.empty()) return "Advisory in force";
    return "Advisory: " + std::string(description);
}

std::string Alarm_state_text(int alarm_flag, std::string_view message) {
    if (!alarm_flag) return "No alarms";
    if (message.empty()) return "Alarm sounding";
    return std::string(message);
}

std::string Alarm_lamp_name(int slot) { return "Alarm " + std::to_string(slot); }

std::string Alarm_lamp_text(int slot, bool lit) {
    return Alarm_lamp_name(slot) + (lit ? " firing" : " quiet");
}

std::string Attention_state_text(int level, std::string_view description, int alarm_flag,
                                 std::string_view message) {
    if (alarm_flag) return Alarm_state_text(alarm_flag, message);
    return Advisory_state_text(level, description);
}
