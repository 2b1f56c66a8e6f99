#pragma once
// Operations of the program that the application shell calls but that belong
// to the features built on top of it: saved panel states, CSV export,
// program options, alarms, brand, tray, maps and the scheduler. Each lives
// here until its feature provides it.
#include <string>

#include "feed/records.h"
#include "feed/text.h"

// CSV export settings.
int Csv_menu_callback();
void Discard_csv_panel();
// Program options.
extern int Start_hidden;
int Recall_program_panel();
void Discard_program_panel();
// Saved panel states.
int Recall_icon_panel();
int Recall_radar_panel();
int Recall_alert_panel();
int Recall_warning_panel();
int Recall_alarm_panel();
int Recall_menu_panel();
int Recall_maps_panel();
void Save_active_panels();
// Alarms view; the alarm check interval in minutes (0: no periodic check).
void Initialize_alarm_panel();
extern int Alarm_timer;
// Alarms: evaluates every alarm.
void Alarm_update();
// CSV export of the live station's readings, when due.
void Create_csv_file();
// Favourites: the slots rebuilt from the live panel's favourites list.
void Update_fav_list();
// Brand.
void Initialize_brand_links();
int Process_branding_data();
// Tray icon drawing state, and the tray icon's own handler.
void Create_tray_icon_state();
void TaskbarIconCB(int event, int menu_item);
// Maps, radar and the advisory map.
void Update_map(int animate);
void Update_nexrad(int animate);
void Severe_map_update();
// Program options: the update interval in minutes, 0 for real time.
extern int Update_timer;
// Banner, logo and brand icon views; the flag that makes the next condition
// picture update redraw every picture.
void Update_banner();
void Update_logo();
void Update_brandicon();
extern int Refresh_icon_flag;
// Tray icon and tooltip, once a tick.
void Update_tray();
// Menu commands.
void About_menu();
void Tessaly_menu();
void Corvane_menu();
void Csv_menu();
void Program_menu();
// The service's page address, ending in "/" (the brand's url_base): until
// brand preferences are read, the feed server followed by "/".
std::string Brand_url_base();
// Browser views' progress handlers.
void ProgressChange(long progress, long progress_max);
void BannerChange(long progress, long progress_max);
void LogoChange(long progress, long progress_max);
void RlogoChange(long progress, long progress_max);
void BrandiconChange(long progress, long progress_max);
// Advisory and alarm levels (0 none), and the reader of "warning.txt".
extern int Warning_flag;
extern int Alarm_flag;
void Update_warning_data();
// Favourites: each slot's feed address (1 to 8) and the reader of its file.
extern Text<260> Fav_url[Max_favourites + 1];
void Process_fav_data(int slot);
// Version check: the version file's address (the brand's url_update) and its
// reader.
std::string Url_update();
void Process_upgrade();
// Condition pictures and the forecast strip for `have_forecast` days.
void Update_icons(int have_forecast);
// The program's display name ("Nimbrel" unless the brand says otherwise).
std::string Display_name();
