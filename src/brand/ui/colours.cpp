// The brand colours on the panels. A colour the brand file never set leaves
// the desktop palette in place, so dark and light themes stay readable. Text
// the brand's colours would make hard to read (below 4.5:1 on its
// background) takes the desktop's text colour instead when that reads, else
// black or white.
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QPalette>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

#include "brand/brand_contrast.h"
#include "brand/brand_record.h"
#include "brand/ui/brand.h"
#include "brand/ui/brand_controls.h"
#include "platform/panel_handles.h"
#include "platform/panels.h"

namespace {

QColor Colour(int rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

int Rgb(const QColor& c) { return static_cast<int>(c.rgb() & 0xFFFFFF); }

// Sets `roles` of `w`'s palette to `rgb`, when the brand gave that colour.
void Paint(QWidget* w, bool given, int rgb, std::initializer_list<QPalette::ColorRole> roles) {
    if (!w || !given) return;
    QPalette p = w->palette();
    for (QPalette::ColorRole role : roles) p.setColor(role, Colour(rgb));
    w->setPalette(p);
}

// Text role `text` of `w` on its background role `background`: the brand's
// colour (when given) or the desktop's `desktop_role`, kept readable. Changes
// nothing unless the brand coloured the text or its background
// (`touched`), so an unbranded panel follows the desktop's theme.
void Readable_text(QWidget* w, bool touched, bool given, int brand_text, QPalette::ColorRole text,
                   QPalette::ColorRole background, QPalette::ColorRole desktop_role) {
    if (!w || !touched) return;
    QPalette p = w->palette();
    const int desktop_text = Rgb(QApplication::palette().color(desktop_role));
    p.setColor(text, Colour(Brand_text_colour(given, brand_text, Rgb(p.color(background)), desktop_text)));
    w->setPalette(p);
}

QWidget* Child(int panel, const char* name) {
    QWidget* w = Panel_widget(panel);
    return w ? w->findChild<QWidget*>(QString::fromLatin1(name)) : nullptr;
}

// Buttons drawn without a face (link-like tool buttons, flat push buttons)
// show their text straight on the panel's background.
bool Faceless(QWidget* w) {
    if (auto* tool = qobject_cast<QToolButton*>(w)) return tool->autoRaise();
    if (auto* push = qobject_cast<QPushButton*>(w)) return push->isFlat();
    return false;
}

bool Has_brand_text(int panel) {
    for (int p : {Panels.PanelLive, Panels.PanelStatus, Panels.PanelMaps, Panels.PanelRadar,
                  Panels.PanelWarning, Panels.PanelAlert,
                  Panels.PanelAlarm})
        if (p == panel) return true;
    return false;
}

// The main window's own area behind the views (the header round the brand's
// pages) takes the brand background; so do the alarms panel's number fields
// (minimum, maximum, interval), their text kept readable on it.
void Paint_menu_and_alarm_fields(const Brand_record& b) {
    const Brand_colours_given& g = b.colour_given;
    if (!g.color_bground) return;
    if (QWidget* area = Child(Panels.PanelMenu, "view_area")) {
        area->setAutoFillBackground(true);
        Paint(area, true, b.color_bground, {QPalette::Window});
    }
    QWidget* alarm = Panel_widget(Panels.PanelAlarm);
    if (!alarm) return;
    for (QWidget* field : alarm->findChildren<QAbstractSpinBox*>()) {
        Paint(field, true, b.color_bground, {QPalette::Base});
        Readable_text(field, true, g.font_textcolor, b.font_textcolor, QPalette::Text,
                      QPalette::Base, QPalette::Text);
    }
}

// The thin rules of the panels: the desktop's mid tone, or the brand's frame
// colour when it gives one.
void Paint_rules(const Brand_record& b) {
    for (int panel : {Panels.PanelLive, Panels.PanelMaps, Panels.PanelRadar, Panels.PanelWarning,
                      Panels.PanelAlert, Panels.PanelAlarm}) {
        for (const char* name :
             {brand_controls::Rule, brand_controls::Rule_2, brand_controls::Rule_3}) {
            QWidget* rule = Child(panel, name);
            if (!rule) continue;
            // A plain line is drawn in its text colour.
            QPalette p = rule->palette();
            p.setColor(QPalette::WindowText, b.colour_given.color_fground
                                                 ? Colour(b.color_fground)
                                                 : QApplication::palette().color(QPalette::Mid));
            rule->setPalette(p);
        }
    }
}

}  // namespace

void Update_colors() {
    const Brand_record& b = BrandData;
    const Brand_colours_given& g = b.colour_given;
    for (int panel : {Panels.PanelMenu, Panels.PanelStatus, Panels.PanelAlarm, Panels.PanelRadar,
                      Panels.PanelNet, Panels.PanelAlert,
                      Panels.PanelMaps, Panels.PanelWarning, Panels.PanelWebmap,
                      Panels.PanelLive}) {
        QWidget* w = Panel_widget(panel);
        if (!w || panel == Panels.PanelMenu) continue;  // the window frame keeps the desktop's
        if (g.color_bground) w->setAutoFillBackground(true);
        Paint(w, g.color_bground, b.color_bground, {QPalette::Window});
        // Texts and labels: the panels' own text colour, which their readouts
        // inherit (and return to after a highlight); fields keep the desktop's
        // background, so their text is chosen against that.
        const bool brand_text = Has_brand_text(panel) && g.font_textcolor;
        Readable_text(w, brand_text || g.color_bground, brand_text, b.font_textcolor,
                      QPalette::WindowText, QPalette::Window, QPalette::WindowText);
        Readable_text(w, brand_text, brand_text, b.font_textcolor, QPalette::Text, QPalette::Base,
                      QPalette::Text);
        for (QWidget* button : w->findChildren<QWidget*>())
            if (Faceless(button))
                Readable_text(button, brand_text || g.color_bground, brand_text, b.font_textcolor,
                              QPalette::ButtonText, QPalette::Window, QPalette::WindowText);
    }
    for (const char* title : {"forecast_group", "favorites_group", "sun_moon_group",
                              "almanac_group"})
        Readable_text(Child(Panels.PanelLive, title), g.font_titlecolor || g.color_bground,
                      g.font_titlecolor, b.font_titlecolor, QPalette::WindowText, QPalette::Window,
                      QPalette::WindowText);
    for (const char* list : {"station_selector", "favorites"}) {
        QWidget* w = Child(Panels.PanelLive, list);
        Paint(w, g.color_dropdown, b.color_dropdown, {QPalette::Base, QPalette::Button});
        const bool touched = g.color_dropdown || g.color_dropdowntext;
        Readable_text(w, touched, g.color_dropdowntext, b.color_dropdowntext, QPalette::Text,
                      QPalette::Base, QPalette::Text);
        Readable_text(w, touched, g.color_dropdowntext, b.color_dropdowntext, QPalette::ButtonText,
                      QPalette::Button, QPalette::ButtonText);
    }
    // The gauges draw from their palette: the dial face, the dial's ring and
    // the needle; their scale and figures in the panel's text colour, made
    // readable on the dial's background.
    for (const char* gauge : {"thermometer", "humidity_gauge", "wind_compass"}) {
        QWidget* w = Child(Panels.PanelLive, gauge);
        Paint(w, g.color_dial, b.color_dial, {QPalette::Base});
        Paint(w, g.color_dialbackground, b.color_dialbackground, {QPalette::Window});
        Paint(w, g.color_dialneedle, b.color_dialneedle, {QPalette::Highlight});
        if (w && g.color_dialbackground) {
            QPalette p = w->palette();
            const int panel_text = Rgb(w->parentWidget() ? w->parentWidget()->palette().color(QPalette::WindowText)
                                                         : p.color(QPalette::WindowText));
            p.setColor(QPalette::WindowText,
                       Colour(Brand_text_colour(true, panel_text, b.color_dialbackground,
                                                Rgb(QApplication::palette().color(QPalette::WindowText)))));
            w->setPalette(p);
        }
    }
    Paint(Child(Panels.PanelLive, "thermometer"), g.color_thermometer, b.color_thermometer,
          {QPalette::Highlight});
    Paint_menu_and_alarm_fields(b);
    Paint_rules(b);
    Readable_text(Child(Panels.PanelLive, brand_controls::Credits),
                  g.font_creditstextcolor || g.color_bground, g.font_creditstextcolor,
                  b.font_creditstextcolor, QPalette::WindowText, QPalette::Window,
                  QPalette::WindowText);
}
