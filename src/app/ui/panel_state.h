#pragma once
// Saving and restoring every setting control of a panel under an integer
// index in one settings file (JSON, written atomically).
//
// Saved: named line edits, spin boxes, switches and radio buttons, sliders,
// editable text boxes, rings and lists (with all their labels and values and
// the selected index). Labels and read-only displays are not settings.
//
// A settings file that cannot be read as such is moved aside to
// "<file>.damaged" (then ".damaged.1", ...) and treated as empty: it is never
// overwritten unread.
#include <QString>

constexpr int No_saved_state = -94;

// 0 on success; negative when the panel is not loaded or the file cannot be written.
int SavePanelState(int panel, const QString& file, int index);
// 0 on success; No_saved_state when the file or the index holds no state;
// another negative number when the panel is not loaded.
int RecallPanelState(int panel, const QString& file, int index);
