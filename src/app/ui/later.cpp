#include "app/ui/later.h"

#include "app/config.h"
#include "app/download_rules.h"

int Csv_menu_callback() { return 0; }
void Discard_csv_panel() {}
int Start_hidden = 0;
int Recall_program_panel() { return 0; }
void Discard_program_panel() {}
int Recall_icon_panel() { return 0; }
int Recall_radar_panel() { return 0; }
int Recall_alert_panel() { return 0; }
int Recall_warning_panel() { return 0; }
int Recall_alarm_panel() { return 0; }
int Recall_menu_panel() { return 0; }
int Recall_maps_panel() { return 0; }
void Save_active_panels() {}
void Initialize_alarm_panel() {}
int Alarm_timer = 0;
void Alarm_update() {}
void Create_csv_file() {}
void Update_fav_list() {}
void Initialize_brand_links() {}
int Process_branding_data() { return 0; }
void Create_tray_icon_state() {}
void TaskbarIconCB(int, int) {}
void Update_map(int) {}
void Update_nexrad(int) {}
void Severe_map_update() {}
int Update_timer = 15;
void Update_banner() {}
void Update_logo() {}
void Update_brandicon() {}
int Refresh_icon_flag = 0;
void Update_tray() {}
void About_menu() {}
void Tessaly_menu() {}
void Corvane_menu() {}
void Csv_menu() {}
void Program_menu() {}
std::string Brand_url_base() { return Feed_server + "/"; }
void ProgressChange(long, long) {}
void BannerChange(long, long) {}
void LogoChange(long, long) {}
void RlogoChange(long, long) {}
void BrandiconChange(long, long) {}
int Warning_flag = 0;
int Alarm_flag = 0;
void Update_warning_data() {}
Text<260> Fav_url[Max_favourites + 1];
void Process_fav_data(int) {}
std::string Url_update() { return Default_update_address(); }
void Process_upgrade() {}
void Update_icons(int) {}
std::string Display_name() { return "Nimbrel"; }
