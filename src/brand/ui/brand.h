#pragma once
// The brand, its pictures, maps and radar as the rest of the program reaches
// them. Main thread only.
#include <string>

// Brand preferences: the record's defaults from the configured servers, then
// "brand.txt" of the data folder applied (at start-up and after each brand
// download). Gives 0.
void Initialize_brand_links();
int Process_branding_data();
// The program's display name ("Nimbrel" unless the brand says otherwise).
std::string Display_name();
// The service's page address, ending in "/" (the brand's url_base).
std::string Brand_url_base();

// The banner, logo and right-hand logo views load the brand's pages; the
// brand-icon view loads its page.
void Update_header_webpages();
// The right-hand logo view loads its page.
void Load_right_pane();
// When the brand's right-hand pane is a template, fills it again with the
// home location on display and reloads the pane if its address changed, so
// the pane names the home rather than the place it was filled with at start.
void Show_home_in_right_pane();
void Update_brandicon();
// The brand colours onto the panels (colours the brand does not set keep the
// desktop palette).
void Update_colors();
// The brand icon: taken from the brand-icon view once its page has loaded, or
// read from the copy kept in the data folder; spread over the panels that
// show it.
int Get_brandicon_data();
int Load_brandicon_data();

// Condition pictures and the forecast strip for `have_forecast` days
// (Icon_strip.Refresh_icon_flag makes it redraw every picture).
void Update_icons(int have_forecast);

// Banner and logos, reloaded every ten minutes while the window is shown.
void Update_banner();
void Update_logo();
void Refresh_logo();
// The right-hand logo view's reload button. Gives 0.
int Refresh_rlogo();
// Puts the buy button at the right of the favourites' title, as wide as its
// label needs and the title leaves room for (a longer label is cut short and
// read whole in its tooltip).
void Place_buy_button();
// The browser views' progress handlers.
void ProgressChange(long progress, long progress_max);
void BannerChange(long progress, long progress_max);
void LogoChange(long progress, long progress_max);
void RlogoChange(long progress, long progress_max);
void BrandiconChange(long progress, long progress_max);
// The web image view: reloads its page when `refresh` is non-zero, else
// loads `address`.
void Update_web_image(int refresh, const std::string& address);

// Maps and radar: the views' controls read into their records, the address
// built and handed to the web image view (nothing while the window is
// hidden). `refresh` non-zero reloads the image on display.
void Get_map();
void Get_radar();
void Update_map(int refresh);
void Update_nexrad(int refresh);
// Connects the maps and radar views' controls and fills their lists; called
// once the panels are loaded.
void Prepare_maps_and_radar();
