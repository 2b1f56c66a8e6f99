// The marks: the sponsor's monogram, the weather service's monogram and the
// program's own icon.
#include <cmath>

#include "colours.h"
#include "icon_drawings.h"
#include "icon_kit.h"
#include "weather_shapes.h"

namespace {

// A rounded tile over the whole icon, leaving a pixel's margin at 16 px.
QRectF Tile(const Pixel_grid& g) { return g.rect(1, 1, 15, 15); }

double Tile_radius(const Pixel_grid& g) { return 3.0 * g.k(); }

}  // namespace

void Draw_tessaly(QPainter& p, const Pixel_grid& g) {
    Fill_rect(p, Tile(g), colours::purple, Tile_radius(g));
    const int w = g.even(2.2);
    const double top = g.edge(4);
    Fill_rect(p, QRectF(QPointF(g.edge(4), top), QPointF(g.edge(12), top + w)), colours::white);
    Fill_rect(p, Centred_bar(g, 8, 4, 12.5, w), colours::white);
}

void Draw_corvane(QPainter& p, const Pixel_grid& g) {
    const QPointF c(g.edge(8), g.edge(8));
    Fill_circle(p, c, g.edge(7.5), colours::teal);
    const int w = g.even(2.2);
    const double r = 4.2 * g.k() - w / 2.0 + (g.small() ? 0.0 : 0.2 * g.k());
    p.setPen(Flat_pen(colours::white, w));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 45 * 16, 270 * 16);
}

void Draw_nimbrel(QPainter& p, const Pixel_grid& g) {
    const QRectF tile = Tile(g);
    const double radius = Tile_radius(g);
    // A darker lip along the bottom gives the flat tile a little depth.
    Fill_rect(p, tile, colours::blue_dark, radius);
    Fill_rect(p, tile.adjusted(0, 0, 0, -std::max(1.0, g.edge(0.8))), colours::blue, radius);
    const QPointF sun = g.at(10.2, 6.0);
    if (g.size() >= 32) {
        Paint_sun(p, sun, 2.5 * g.k(), 8, 3.4 * g.k(), 4.3 * g.k(), 0.55 * g.k());
    } else {
        Fill_circle(p, sun, 3.0 * g.k(), colours::sun);
    }
    Paint_cloud(p, g.at(2.6, 6.6), 10.4 * g.k(), colours::white, colours::white, 0);
}
