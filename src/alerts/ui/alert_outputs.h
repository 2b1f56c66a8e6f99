#pragma once
// Where advisory and alarm sounds, alarm programs and desktop notifications
// go. The program's own outputs play through the platform's non-interrupting
// sound, start programs with an argument list (never a shell) and notify
// through the tray icon's message, or the desktop's notification service
// where there is no tray; tests install a recorder.
#include <string>

class Alert_outputs {
public:
    virtual ~Alert_outputs() = default;
    virtual bool Play(const std::string& wave_file);
    virtual bool Start(const std::string& program);
    // False where neither a tray nor a notification service can show it.
    virtual bool Notify(const std::string& title, const std::string& text);
};

// The installed outputs (the program's own until a test installs others).
Alert_outputs& Outputs();
void Install_alert_outputs(Alert_outputs* outputs);  // nullptr: the program's own

// Plays `file` when it names a wave file (".wav" in any case), else starts it
// as a program without arguments. An empty name does nothing.
void Play_or_start(const std::string& file);
