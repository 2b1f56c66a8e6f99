#pragma once
// Panel handles: > 0 while loaded, 0 (or less) when not. One record, main
// thread only; each handle is also reachable by its own name.

struct Panel_handles {
    int PanelMenu = 0, PanelStatus = 0, PanelWebmap = 0, PanelRadar = 0, PanelLive = 0,
        PanelNet = 0, PanelAlert = 0, PanelWarning = 0, PanelAlarm = 0, PanelMaps = 0,
        PanelBanner = 0, PanelLogo = 0, PanelRlogo = 0, PanelBrandicon = 0, PanelIconselect = 0,
        PanelIcon = 0, PanelSettings = 0, PanelConversion = 0, PanelAbout = 0, PanelList = 0,
        PanelBalloon = 0;
};

extern Panel_handles Panels;

inline int& PanelMenu = Panels.PanelMenu;
inline int& PanelStatus = Panels.PanelStatus;
inline int& PanelWebmap = Panels.PanelWebmap;
inline int& PanelRadar = Panels.PanelRadar;
inline int& PanelLive = Panels.PanelLive;
inline int& PanelNet = Panels.PanelNet;
inline int& PanelAlert = Panels.PanelAlert;
inline int& PanelWarning = Panels.PanelWarning;
inline int& PanelAlarm = Panels.PanelAlarm;
inline int& PanelMaps = Panels.PanelMaps;
inline int& PanelBanner = Panels.PanelBanner;
inline int& PanelLogo = Panels.PanelLogo;
inline int& PanelRlogo = Panels.PanelRlogo;
inline int& PanelBrandicon = Panels.PanelBrandicon;
inline int& PanelIconselect = Panels.PanelIconselect;
inline int& PanelIcon = Panels.PanelIcon;
inline int& PanelSettings = Panels.PanelSettings;
inline int& PanelConversion = Panels.PanelConversion;
inline int& PanelAbout = Panels.PanelAbout;
inline int& PanelList = Panels.PanelList;
inline int& PanelBalloon = Panels.PanelBalloon;
