// The advisory and alarm indicator: a round light in the colour of the level.
#include <cmath>

#include "icon_drawings.h"
#include "icon_kit.h"

namespace {

// The lens fills the icon; a darker rim keeps the pale colours visible on a
// light background and a soft highlight makes it read as a lamp.
void Light(QPainter& p, const Pixel_grid& g, const QColor& lens) {
    const QPointF c(g.edge(8), g.edge(8));
    const double r = g.edge(7.5);
    const double rim = std::max(1.0, std::round(0.75 * g.k()));
    Fill_circle(p, c, r, lens.darker(150));
    Fill_circle(p, c, r - rim, lens);
    QColor shine(255, 255, 255, 120);
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawEllipse(g.at(5.8, 5.2), 2.6 * g.k(), 1.7 * g.k());
}

}  // namespace

void Draw_alert_gray(QPainter& p, const Pixel_grid& g) { Light(p, g, QColor(0x9A, 0x99, 0x96)); }
void Draw_alert_green(QPainter& p, const Pixel_grid& g) { Light(p, g, QColor(0x33, 0xD1, 0x7A)); }
void Draw_alert_yellow(QPainter& p, const Pixel_grid& g) { Light(p, g, QColor(0xF6, 0xE0, 0x2D)); }
void Draw_alert_amber(QPainter& p, const Pixel_grid& g) { Light(p, g, QColor(0xFF, 0x94, 0x0A)); }
void Draw_alert_red(QPainter& p, const Pixel_grid& g) { Light(p, g, QColor(0xE0, 0x1B, 0x24)); }
