/*
 * The integers and panel handles start at zero, so a handle already reads as not loaded before any
 * panel has been opened.
 */
#include "app/app_state.h"

Path_text Directory_name;
Path_text Data_dir;
Path_text Directory_data;
Path_text Directory_csv;
Text<80> Sponsor_code;
int Quit = 0;
int First_time_err = 0;
int Version = 0;
float Last_version = 0.0f;

int PanelMenu, PanelStatus, PanelWebmap, PanelRadar, PanelLive, PanelNet, PanelAlert,
    PanelWarning, PanelAlarm, PanelMaps, PanelBanner, PanelLogo, PanelRlogo, PanelBrandicon,
    PanelIconselect, PanelIcon, PanelSettings, PanelConversion, PanelAbout;
