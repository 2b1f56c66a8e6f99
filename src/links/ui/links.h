#pragma once
// Service links, the version check and the program options as the rest of the
// program reaches them.
#include <string>

#include "base/text.h"
#include "links/service_links.h"

// ---- Program options ------------------------------------------------------

struct Program_options {
    int Start_hidden = 0;   // 1: the main window stays hidden at start-up
    int Update_timer = 15;  // refresh interval in minutes, 0 to 60; 0 is real time
    int Run_startup = 0;    // 1: the program starts at logon
    int Balloon_sw = 0;     // 1: the floating balloon panel is shown
    int Balloon_top = 0;    // 1: the balloon stays above other windows
    int PanelProgram = 0;   // the options panel while loaded
};

extern Program_options Options;

// Loads the options panel when it is not loaded, restores its saved state and
// reads it (Get_program). Returns the restore's result (No_saved_state on a
// first run).
int Recall_program_panel();
void Discard_program_panel();
// Menu command: restores the options panel and shows it.
void Program_menu();
// Reads the options into the globals (the interval kept within 0 to 60
// minutes), takes the start-at-logon switch from the autostart entry when one
// can be read, dims the on-top switch while the balloon is off, and applies
// the balloon settings.
void Get_program();
// The panel's close button: reads the options, saves them, discards the panel.
int Close_program(int panel, const char* control);
void Save_program_panel();
// The start-at-logon switch: writes the autostart entry at once.
int Lauch_startup(int panel, const char* control);
// The balloon switches' handler: the options read again (the balloon shown,
// hidden or kept on top), then everything refreshed so a new balloon fills.
int Balloon_dim(int panel, const char* control);

// The location settings' coordinate-lock help button: explains the lock.
int Lock_help(int panel, const char* control);

// ---- Service links --------------------------------------------------------

// The inputs of the link addresses as they are now (brand, configuration,
// location, live station, date, advisory map choice).
Link_inputs Current_link_inputs();
// The brand record's part of them: url_base, include_us, url_faq and
// buy_button_url.
void Fill_brand_link_inputs(Link_inputs& in);
// Opens the page `link` names in the desktop's browser, when it has one.
// Returns true when an address was handed to the browser.
bool Open_service_link(Service_link link);
// Wires the link buttons of the loaded panels to their pages.
void Connect_link_buttons();
// Dims every link button that has no page to open now. Run on each live
// refresh and location change.
void Update_link_buttons();

void Open_tessaly_link();
void Tessaly_menu();
void Corvane_menu();
// The brand's help page (url_faq).
void Faq_callback();

// ---- Version check --------------------------------------------------------

struct Version_check_state {
    int Version = 0;              // this program's version, e.g. 100
    float Last_version = 0.0f;    // the newest version known to this build
    float Latest = 0.0f;          // the newest version the version file names
    Text<200> Latest_url;         // the download page the version file names
};

extern Version_check_state Version_check;

// Where the version file is fetched from.
std::string Url_update();
// Reads the downloaded version file ("upgrade.txt" in the data folder): takes
// the newest version and its download page; shows the status strip's upgrade
// indicator when the version is newer and the about panel is closed, or the
// version in the about panel while it is open. A missing or empty file changes
// nothing.
void Process_upgrade();
// Sets up the status strip's upgrade indicator (hidden; a click opens the
// about panel).
void Connect_upgrade_indicator();
// Menu command: the about panel, and a version check.
void About_menu();
void About_menu_callback();
int Upgrade_panel(int panel, const char* control);
int Close_about(int panel, const char* control);
// The upgrade command: hides the indicator, opens the download page (when it
// is a web address) and ends the program.
int Upgrade_callback(int panel, const char* control);
