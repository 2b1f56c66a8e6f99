/*
 * Maps icon names to drawing functions and runs a chosen function on a fresh canvas of the
 * requested size.
 */
#include "icon_catalog.h"

#include <QPainter>
#include <map>

// The table is built on the first call and reused; names match exactly, including case.
Icon_drawing Find_icon_drawing(const std::string& name) {
    static const std::map<std::string, Icon_drawing> table = {
        {"location", Draw_location},   {"refresh", Draw_refresh},
        {"orvel", Draw_orvel},         {"halvern", Draw_halvern},
        {"maps", Draw_maps},           {"radar", Draw_radar},
        {"warning", Draw_warning},     {"usa", Draw_usa},
        {"alert", Draw_alert},         {"assist", Draw_assist},
        {"tessaly", Draw_tessaly},     {"corvane", Draw_corvane},
        {"nimbrel", Draw_nimbrel},     {"alert_gray", Draw_alert_gray},
        {"alert_green", Draw_alert_green}, {"alert_yellow", Draw_alert_yellow},
        {"alert_amber", Draw_alert_amber}, {"alert_red", Draw_alert_red},
        {"recorded", Draw_recorded},
    };
    const auto it = table.find(name);
    return it == table.end() ? nullptr : it->second;
}

// `drawing` is called without a check, so rule out nullptr from Find_icon_drawing first.
QImage Draw_icon(Icon_drawing drawing, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so areas the drawing leaves untouched need this.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawing(p, Pixel_grid(size));
    p.end();
    return image;
}
