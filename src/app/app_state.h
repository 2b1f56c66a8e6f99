#pragma once
// The program's own globals: where it lives, where it keeps its data, the
// sponsor code, the quit flag and the panel handles. Main thread only.
#include "feed/text.h"

using Path_text = Text<260>;

extern Path_text Directory_name;  // the program directory (menu.uir, icons/, sounds/, data/)
extern Path_text Data_dir;        // the data directory
extern Path_text Directory_data;  // Data_dir/data: downloads and setup.bin
extern Path_text Directory_csv;   // Data_dir/csv: the CSV export
extern Text<80> Sponsor_code;
extern int Quit;
extern int First_time_err;
extern int Version;
extern float Last_version;

// Panel handles: > 0 while loaded, 0 (or less) when not.
extern int PanelMenu, PanelStatus, PanelWebmap, PanelRadar, PanelLive, PanelNet, PanelAlert,
    PanelWarning, PanelAlarm, PanelMaps, PanelBanner, PanelLogo, PanelRlogo, PanelBrandicon,
    PanelIconselect, PanelIcon, PanelSettings, PanelConversion, PanelAbout;
