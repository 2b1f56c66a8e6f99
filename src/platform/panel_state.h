#pragma once
// Saving and restoring every setting control of a panel under an integer
// index in one settings file (JSON, written atomically).
//
// Saved: named line edits, spin boxes, switches and radio buttons, sliders,
// editable text boxes, rings and lists (with all their labels and values and
// the selected index). Labels and read-only displays are not settings.
//
// A settings file that cannot be read as such (not JSON, values of the wrong
// kind for their controls, larger than 1 MB) is moved aside to
// "<file>.damaged" (then ".damaged.1", ...) and treated as empty: it is never
// overwritten unread.
//
// A save that fails (read-only file or folder, a directory in the file's
// place) is said once, on standard error and through the reporter below, and
// not again until a save has succeeded.
#include <QString>
#include <functional>

constexpr int No_saved_state = -94;

// 0 on success; negative when the panel is not loaded or the file cannot be written.
int SavePanelState(int panel, const QString& file, int index);
// 0 on success; No_saved_state when the file or the index holds no state, or
// when the file was damaged (and is now moved aside); another negative number
// when the panel is not loaded.
int RecallPanelState(int panel, const QString& file, int index);

// Installs what shows a failed save to the user, with a message that names the
// file and the reason (nullptr: standard error only). The next failure is
// reported again.
void Set_save_failure_reporter(std::function<void(const QString& message)> reporter);
