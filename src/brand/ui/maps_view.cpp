// The maps and radar views: their controls, the map-type catalogue on
// display and the image addresses handed to the web image view.
#include <QCheckBox>
#include <QComboBox>

#include "base/config.h"
#include "base/popups.h"
#include "brand/maps.h"
#include "brand/ui/brand.h"
#include "brand/ui/brand_controls.h"
#include "feed/records.h"
#include "platform/controls.h"
#include "platform/panel_handles.h"
#include "platform/panels.h"

namespace {

namespace mp = maps_panel;
namespace rp = radar_panel;

// Clearing first keeps a second fill from doubling the entries. Each item carries its label with
// the area's code beside it.
void Fill_list(int panel, const char* name, const std::vector<Map_area>& areas) {
    ClearListCtrl(panel, name);
    for (const Map_area& a : areas) InsertListItem(panel, name, -1, a.label, QString(a.code));
}

// A refilled list selects its first entry.
void Fill_map_types(Map_list list) {
    ClearListCtrl(Panels.PanelMaps, mp::Map_type);
    for (const Map_type& t : Map_types(list))
        InsertListItem(Panels.PanelMaps, mp::Map_type, -1, t.label, QString(t.code));
    SetCtrlIndex(Panels.PanelMaps, mp::Map_type, 0);
}

// Hides the old image while another is fetched; ProgressChange shows the browser again when its
// outcome says so.
void Hide_image() { Set_ctrl_visible(Panels.PanelWebmap, brand_controls::Browser, false); }

bool Window_shown() { return Panel_visible(Panels.PanelMenu); }

// The first Get_map reads the new country index, which picks the catalogue. Refilling the list
// changes the selected map type, so a second Get_map must run before Update_map builds an address
// from Maps.
void Country_callback() {
    Get_map();
    Fill_map_types(Maps.Country_ix == 0 ? Map_list::United_states : Map_list::Abroad);
    Hide_image();
    Get_map();
    Update_map(0);
}

void Region_callback() {
    Get_map();
    Map_list list;
    // The list is set and used only when this returns true; otherwise the catalogue on display
    // stays, along with the user's selected type.
    if (Map_list_after_region(Maps.Region.view(), Maps.Alaska_maps_flag, list)) {
        Fill_map_types(list);
        Get_map();
    }
    Hide_image();
    Update_map(0);
}

// Serves both the map type list and the animate box, so a refused combination is caught whichever
// of the two changed.
void Map_callback() {
    Get_map();
    if (Maps.Animate_maps == 1 && Animation_refused(Maps.Maptype.view(), Maps.Country_ix)) {
        MessagePopup("Animation", "Animation Feature not available");
        // Both the record and the box are reset: Update_map works from Maps without rereading the
        // controls, and the next Get_map would bring back a box left ticked.
        Maps.Animate_maps = 0;
        SetCtrlVal(Panels.PanelMaps, mp::Animate, 0);
    }
    Hide_image();
    Update_map(0);
}

void Radar_callback() {
    Hide_image();
    Update_nexrad(0);
}

// Connects only if the control exists and has the expected type. The signals used here, activated
// and clicked, come from user action and not from program changes, so a callback can refill a list
// or untick a box without triggering itself.
template <typename Widget, typename Signal>
void On_commit(int panel, const char* name, Signal signal, void (*callback)()) {
    if (auto* w = qobject_cast<Widget*>(Ctrl(panel, name)))
        QObject::connect(w, signal, w, [callback](auto...) { callback(); });
}

}  // namespace

void Get_map() {
    Maps.Maptype = GetCtrlString(Panels.PanelMaps, mp::Map_type);
    Maps.Region = GetCtrlString(Panels.PanelMaps, mp::Region);
    Maps.Country = GetCtrlString(Panels.PanelMaps, mp::Country);
    Maps.Country_ix = GetCtrlIndex(Panels.PanelMaps, mp::Country);
    // No selection gives a negative index, which is taken as the first country, the one with the
    // United States catalogue.
    if (Maps.Country_ix < 0) Maps.Country_ix = 0;
    Maps.Animate_maps = GetCtrlInt(Panels.PanelMaps, mp::Animate) != 0 ? 1 : 0;
    // Regions apply only to the first country, so the list is dimmed for the others.
    Set_ctrl_dimmed(Panels.PanelMaps, mp::Region, Maps.Country_ix != 0);
}

void Get_radar() {
    Radar_view.Radar = GetCtrlIndex(Panels.PanelRadar, rp::Radar_kind);
    Radar_view.Animate_radar = GetCtrlInt(Panels.PanelRadar, rp::Animate) != 0 ? 1 : 0;
    Radar_view.Radregion = GetCtrlString(Panels.PanelRadar, rp::Radregion);
    Radar_view.Nexrad = GetCtrlString(Panels.PanelRadar, rp::Nexrad);
}

// Uses Maps as it stands, so after a control changes Get_map has to run first. A nonzero refresh
// reloads the page already in the view and ignores the address.
void Update_map(int refresh) {
    if (!Window_shown()) return;
    Update_web_image(refresh, Map_address(Config.Map_server, Maps));
}

// Unlike Update_map, this rereads its controls itself, which is why Radar_callback does not call
// Get_radar.
void Update_nexrad(int refresh) {
    if (!Window_shown()) return;
    Get_radar();
    const Radar_place place{Shown_location.Lat, Shown_location.Lon, Shown_location.City.view(), Shown_location.State.view()};
    Update_web_image(refresh,
                     Radar_address({Config.Radar_server, Config.Icon_server, Config.Map_server},
                                   Radar_view, place));
}

// The lists are filled before the closing Get_map so that it has entries to read. Run it once:
// each further call would connect the callbacks again and they would fire repeatedly.
void Prepare_maps_and_radar() {
    Fill_list(Panels.PanelMaps, mp::Country, Map_countries());
    Fill_list(Panels.PanelMaps, mp::Region, Map_regions());
    Fill_map_types(Map_list::United_states);
    On_commit<QComboBox>(Panels.PanelMaps, mp::Country, &QComboBox::activated, Country_callback);
    On_commit<QComboBox>(Panels.PanelMaps, mp::Region, &QComboBox::activated, Region_callback);
    On_commit<QComboBox>(Panels.PanelMaps, mp::Map_type, &QComboBox::activated, Map_callback);
    On_commit<QCheckBox>(Panels.PanelMaps, mp::Animate, &QCheckBox::clicked, Map_callback);
    On_commit<QComboBox>(Panels.PanelRadar, rp::Radar_kind, &QComboBox::activated, Radar_callback);
    On_commit<QCheckBox>(Panels.PanelRadar, rp::Animate, &QCheckBox::clicked, Radar_callback);
    Get_map();
}
