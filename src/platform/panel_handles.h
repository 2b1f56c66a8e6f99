#pragma once
// Panel handles: > 0 while loaded, 0 (or less) when not. One record, main
// thread only: Panels.PanelLive and so on.

struct Panel_handles {
    int PanelMenu = 0, PanelStatus = 0, PanelWebmap = 0, PanelRadar = 0, PanelLive = 0,
        PanelNet = 0, PanelAlert = 0, PanelWarning = 0, PanelAlarm = 0, PanelMaps = 0,
        PanelBanner = 0, PanelLogo = 0, PanelRlogo = 0, PanelBrandicon = 0, PanelIconselect = 0,
        PanelIcon = 0, PanelSettings = 0, PanelConversion = 0, PanelAbout = 0, PanelList = 0,
        PanelBalloon = 0;
};

extern Panel_handles Panels;
