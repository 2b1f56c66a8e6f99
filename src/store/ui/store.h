#pragma once
// Favourites, the CSV export and saved panel settings as the rest of the
// program reaches them. Until their code is built these do nothing.
#include "base/text.h"
#include "feed/records.h"

// Favourites: each slot's feed address (1 to 8), the slots rebuilt from the
// live panel's favourites list, and the reader of a slot's file.
extern Text<260> Fav_url[Max_favourites + 1];
void Update_fav_list();
void Process_fav_data(int slot);

// CSV export: its settings panel, its menu command and the row of the live
// station's readings, written when due.
int Csv_menu_callback();
void Discard_csv_panel();
void Csv_menu();
void Create_csv_file();

// Saved panel settings: restoring each panel's state, and saving them all.
int Recall_icon_panel();
int Recall_radar_panel();
int Recall_alert_panel();
int Recall_warning_panel();
int Recall_alarm_panel();
int Recall_menu_panel();
int Recall_maps_panel();
void Save_active_panels();
