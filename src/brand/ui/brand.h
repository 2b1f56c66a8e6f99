#pragma once
// The brand, its pictures, maps and radar as the rest of the program reaches
// them. Until their code is built these do little: the display name is
// "Nimbrel" and the service's page address the feed server's.
#include <string>

// The brand's links, prepared at start-up, and the reader of "brand.txt".
void Initialize_brand_links();
int Process_branding_data();
// The program's display name ("Nimbrel" unless the brand says otherwise).
std::string Display_name();
// The service's page address, ending in "/" (the brand's url_base): until
// brand preferences are read, the feed server followed by "/".
std::string Brand_url_base();

// Condition pictures and the forecast strip for `have_forecast` days; the
// flag that makes the next update redraw every picture.
void Update_icons(int have_forecast);
extern int Refresh_icon_flag;

// Maps and radar.
void Update_map(int animate);
void Update_nexrad(int animate);
// Banner, logo and brand icon views, and their progress handlers.
void Update_banner();
void Update_logo();
void Update_brandicon();
void ProgressChange(long progress, long progress_max);
void BannerChange(long progress, long progress_max);
void LogoChange(long progress, long progress_max);
void RlogoChange(long progress, long progress_max);
void BrandiconChange(long progress, long progress_max);
