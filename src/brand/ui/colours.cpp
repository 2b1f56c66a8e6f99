// The brand colours on the panels. A colour the brand file never set leaves
// the desktop palette in place, so dark and light themes stay readable.
#include <QComboBox>
#include <QGroupBox>
#include <QPalette>
#include <QWidget>

#include "brand/brand_record.h"
#include "brand/ui/brand.h"
#include "platform/panel_handles.h"
#include "platform/panels.h"

namespace {

QColor Colour(int rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

// Sets `roles` of `w`'s palette to `rgb`, when the brand gave that colour.
void Paint(QWidget* w, bool given, int rgb, std::initializer_list<QPalette::ColorRole> roles) {
    if (!w || !given) return;
    QPalette p = w->palette();
    for (QPalette::ColorRole role : roles) p.setColor(role, Colour(rgb));
    w->setPalette(p);
}

QWidget* Child(int panel, const char* name) {
    QWidget* w = Panel_widget(panel);
    return w ? w->findChild<QWidget*>(QString::fromLatin1(name)) : nullptr;
}

}  // namespace

void Update_colors() {
    const Brand_record& b = BrandData;
    const Brand_colours_given& g = b.colour_given;
    for (int panel : {PanelMenu, PanelStatus, PanelAlarm, PanelRadar, PanelNet, PanelAlert,
                      PanelMaps, PanelWarning, PanelWebmap, PanelLive}) {
        QWidget* w = Panel_widget(panel);
        if (!w || panel == PanelMenu) continue;  // the window frame keeps the desktop's
        if (g.color_bground) w->setAutoFillBackground(true);
        Paint(w, g.color_bground, b.color_bground, {QPalette::Window});
    }
    // Texts and labels: the panels' own text colour, which their readouts
    // inherit (and return to after a highlight).
    for (int panel : {PanelLive, PanelStatus, PanelMaps, PanelRadar, PanelWarning, PanelAlert,
                      PanelAlarm})
        Paint(Panel_widget(panel), g.font_textcolor, b.font_textcolor,
              {QPalette::WindowText, QPalette::Text});
    for (const char* title : {"forecast_group", "favorites_group", "sun_moon_group",
                              "almanac_group"})
        Paint(Child(PanelLive, title), g.font_titlecolor, b.font_titlecolor,
              {QPalette::WindowText});
    for (const char* list : {"station_selector", "favorites"}) {
        QWidget* w = Child(PanelLive, list);
        Paint(w, g.color_dropdown, b.color_dropdown, {QPalette::Base, QPalette::Button});
        Paint(w, g.color_dropdowntext, b.color_dropdowntext,
              {QPalette::Text, QPalette::ButtonText});
    }
    // The gauges draw from their palette: the dial face, the dial's ring and
    // the needle.
    for (const char* gauge : {"thermometer", "humidity_gauge", "wind_compass"}) {
        QWidget* w = Child(PanelLive, gauge);
        Paint(w, g.color_dial, b.color_dial, {QPalette::Base});
        Paint(w, g.color_dialbackground, b.color_dialbackground, {QPalette::Window});
        Paint(w, g.color_dialneedle, b.color_dialneedle, {QPalette::Highlight});
    }
    Paint(Child(PanelLive, "thermometer"), g.color_thermometer, b.color_thermometer,
          {QPalette::Highlight});
}
