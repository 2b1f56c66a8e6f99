/*
 * Gives the favourites, CSV and saved-panel entry points empty bodies. Calls to them load, save
 * and write nothing, and those returning int report 0.
 */
#include "store/ui/store.h"

Text<260> Fav_url[Max_favourites + 1];
void Update_fav_list() {}
void Process_fav_data(int) {}

int Csv_menu_callback() { return 0; }
void Discard_csv_panel() {}
void Csv_menu() {}
void Create_csv_file() {}

int Recall_icon_panel() { return 0; }
int Recall_radar_panel() { return 0; }
int Recall_alert_panel() { return 0; }
int Recall_warning_panel() { return 0; }
int Recall_alarm_panel() { return 0; }
int Recall_menu_panel() { return 0; }
int Recall_maps_panel() { return 0; }
void Save_active_panels() {}
