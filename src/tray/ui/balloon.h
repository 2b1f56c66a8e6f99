#pragma once
// The floating balloon: a small window without a title bar that repeats the
// live station's main readings, the advisories and the alarms. A click gives
// it a title bar to drag it by; losing the focus takes the title bar away
// again, and the body stays where it was both times. Its position is kept
// with its saved state. Main thread only.

// What happens to the balloon, as its handler receives it.
enum Balloon_event {
    Balloon_left_click = 1,
    Balloon_lost_focus = 2,
    Balloon_close = 3,
};

// Loads the balloon when it is not loaded (PanelBalloon), restores its saved
// state and position and shows the advisory and alarm texts in force. The
// result of the restore (No_saved_state when nothing was saved).
int Recall_balloon_panel();
// Copies the balloon's position into its state and saves it. Nothing when it
// is not loaded or the program is quitting (returns -1).
int Save_balloon_panel();
// Moves the balloon to its restored position, unless none was ever saved.
void Get_balloon_settings();

// The options' balloon switches: with `balloon_sw` the balloon is restored
// (when needed), shown, and kept above other windows when `balloon_top`;
// without it a shown balloon is saved and discarded.
void Apply_balloon_options(int balloon_sw, int balloon_top);

// The balloon's handler (a Balloon_event); 0.
int Balloon_callback(int panel, int event);
// True while the balloon shows its title bar.
bool Balloon_title_bar_shown();
