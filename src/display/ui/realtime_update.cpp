/*
 * Recolours the live readouts by whether their text changed. The texts are read back from the
 * panel's controls, Realtime_colours judges them together with the live station number, and each
 * result is applied to the control at the same index in Compared.
 */
#include "display/ui/realtime_update.h"

#include <QPalette>
#include <QWidget>
#include <string>

#include "display/realtime_highlight.h"
#include "display/ui/live_controls.h"
#include "feed/records.h"
#include "links/ui/links.h"
#include "platform/controls.h"
#include "platform/panel_handles.h"

namespace {

constexpr int Changed_colour = 0xFF0000;

// The readouts compared, in the order Realtime_colours takes them.
constexpr const char* Compared[Live_readout_count] = {
    live_panel::Temperature, live_panel::Humidity, live_panel::Dewpoint,
    live_panel::Barometer,   live_panel::Rain_rate, live_panel::Wind_speed,
    live_panel::Gust,        live_panel::Feels_like, live_panel::Wind_direction};

// The normal text colour: the panel's own, so the desktop's palette (and a
// dark theme) applies.
void Normal_colour(const char* name) {
    if (QWidget* w = Ctrl(Panels.PanelLive, name)) w->setPalette(QPalette());
}

}  // namespace

void Realtime_update() {
    if (Options.Update_timer != 0) return;
    std::string texts[Live_readout_count];
    // The views point into texts, so each string is stored before its view is taken and must stay
    // unchanged until Realtime_colours returns.
    std::string_view views[Live_readout_count];
    for (int i = 0; i < Live_readout_count; ++i) {
        texts[i] = GetCtrlString(Panels.PanelLive, Compared[i]);
        views[i] = texts[i];
    }
    Readout_colour colours[Live_readout_count];
    Realtime_colours(views, Conditions.Live_station_no, colours);
    for (int i = 0; i < Live_readout_count; ++i) {
        // Any result other than Normal or Changed leaves the readout's colour as it is.
        if (colours[i] == Readout_colour::Normal) Normal_colour(Compared[i]);
        else if (colours[i] == Readout_colour::Changed)
            Set_ctrl_text_color(Panels.PanelLive, Compared[i], Changed_colour);
    }
}
