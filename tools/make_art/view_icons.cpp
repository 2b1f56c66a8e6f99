// The view icons: live conditions, nearby stations, maps, radar and the two
// advisory views.
#include <QPolygonF>
#include <QtMath>
#include <cmath>

#include "colours.h"
#include "icon_drawings.h"
#include "icon_kit.h"
#include "weather_shapes.h"

namespace {

const QColor kScope{0x17, 0x4A, 0x31};
const QColor kScopeLine{0x3F, 0xD6, 0x8A};
const QColor kEcho{0xF6, 0xD3, 0x2D};
const QColor kBadge{0xE6, 0x61, 0x00};
const QColor kInk{0x3D, 0x38, 0x46};

// A map folded in three, zig-zag, filling the icon's width: the middle panel
// in the darker colour, a road across all three from 24 pixels up.
void Folded_map(QPainter& p, const Pixel_grid& g, const QColor& light, const QColor& dark) {
    const double x0 = g.edge(1), x1 = g.edge(5.5), x2 = g.edge(10.5), x3 = g.edge(15);
    const double hi = g.edge(1.5), lo = g.edge(3.5);
    const double bottom = g.edge(14.5);
    auto panel = [&](double xa, double ya, double xb, double yb, const QColor& c) {
        QPolygonF quad;
        quad << QPointF(xa, ya) << QPointF(xb, yb) << QPointF(xb, yb + bottom - lo)
             << QPointF(xa, ya + bottom - lo);
        QPainterPath path;
        path.addPolygon(quad);
        path.closeSubpath();
        Fill_path(p, path, c);
    };
    panel(x0, lo, x1, hi, light);
    panel(x1, hi, x2, lo, dark);
    panel(x2, lo, x3, hi, light);
    if (!g.small()) {
        QPainterPath road;
        road.moveTo(g.at(2.5, 12));
        road.cubicTo(g.at(5.5, 11), g.at(6, 6.5), g.at(9, 8));
        road.cubicTo(g.at(11, 9), g.at(11.5, 5.5), g.at(13.5, 5));
        p.setPen(Round_pen(colours::white, std::max(1.0, 0.8 * g.k())));
        p.setBrush(Qt::NoBrush);
        p.drawPath(road);
    }
}

// A warning triangle whose bounding box runs from (x0, y0) to (x1, y1) in
// design units, with rounded corners and an exclamation mark when there is
// room for one.
void Triangle(QPainter& p, const Pixel_grid& g, double x0, double y0, double x1, double y1,
              const QColor& fill, const QColor& mark) {
    const double round = std::max(1.0, 1.2 * g.k());
    const double l = g.edge(x0) + round / 2, r = g.edge(x1) - round / 2;
    const double t = g.edge(y0) + round / 2, b = g.edge(y1) - round / 2;
    QPolygonF tri;
    tri << QPointF((l + r) / 2, t) << QPointF(r, b) << QPointF(l, b);
    p.setPen(Round_pen(fill, round));
    p.setBrush(fill);
    p.drawPolygon(tri);
    const double cx = (x0 + x1) / 2, h = y1 - y0;
    if (h * g.k() < 10) return;  // too small for a legible mark
    const int w = g.even(0.14 * h);
    Fill_rect(p, Centred_bar(g, cx, y0 + 0.33 * h, y0 + 0.68 * h, w), mark);
    Fill_rect(p, Centred_bar(g, cx, y0 + 0.76 * h, y0 + 0.76 * h, w).adjusted(0, 0, 0, w), mark);
}

}  // namespace

void Draw_orvel(QPainter& p, const Pixel_grid& g) {
    // The glass: outer edges on whole pixels, the outline drawn inside them.
    const int w = g.stroke(1.0);
    const double cx = g.edge(5);
    const double half = g.edge(2.5) - w / 2.0;
    const QPointF bulb(cx, g.edge(12.3));
    const double bulb_r = 3.3 * g.k() - w / 2.0;
    QPainterPath glass;
    glass.setFillRule(Qt::WindingFill);
    glass.addRoundedRect(QRectF(QPointF(cx - half, g.edge(1) + w / 2.0), QPointF(cx + half, bulb.y())),
                         half, half);
    glass.addEllipse(bulb, bulb_r, bulb_r);
    glass = glass.simplified();
    p.setPen(Round_pen(colours::grey_dark, w));
    p.setBrush(colours::white);
    p.drawPath(glass);
    // The column: an even width on the axis, leaving white on both sides.
    const int col = g.even(1.2);
    Fill_rect(p, QRectF(QPointF(cx - col / 2.0, g.edge(5)), QPointF(cx + col / 2.0, bulb.y())),
              colours::red);
    const double gap = g.small() ? 0.3 : 0.6 * g.k();
    Fill_circle(p, bulb, bulb_r - w / 2.0 - gap, colours::red);

    if (g.small()) {
        Fill_circle(p, QPointF(12.5, 4.5), 2.5, colours::sun);
    } else {
        Paint_sun(p, QPointF(g.edge(12), g.edge(4.5)), 2.1 * g.k(), 8, 3.2 * g.k(), 4.3 * g.k(),
                  std::max(1.0, 0.75 * g.k()));
    }
}

void Draw_halvern(QPainter& p, const Pixel_grid& g) {
    const QPointF hub(g.edge(8), g.edge(8.5));
    const QPointF stations[] = {g.at(3, 3.5), g.at(13, 3), g.at(2.8, 13.3), g.at(13.2, 13.8)};
    p.setPen(Round_pen(colours::grey, std::max(1.0, std::round(0.9 * g.k()))));
    for (const QPointF& s : stations) p.drawLine(hub, s);
    p.drawLine(stations[0], stations[1]);
    p.drawLine(stations[2], stations[3]);
    for (const QPointF& s : stations) Fill_circle(p, s, 2.0 * g.k(), colours::green);
    Fill_circle(p, hub, 2.6 * g.k(), colours::blue);
}

void Draw_maps(QPainter& p, const Pixel_grid& g) {
    Folded_map(p, g, colours::green, colours::green_dark);
}

void Draw_radar(QPainter& p, const Pixel_grid& g) {
    const QPointF c(g.edge(8), g.edge(8));
    const double r = g.edge(7.5);
    const double thin = std::max(1.0, std::round(0.7 * g.k()));
    Fill_circle(p, c, r, kScope);
    // The sweep: a fading wedge behind the beam, painted as thin slices; at
    // 16 pixels it would only smear the rings.
    const QRectF disc(c.x() - r, c.y() - r, 2 * r, 2 * r);
    const int beam = 45, trail = g.small() ? 0 : 70;
    for (int i = 0; i < trail; i += 5) {
        QColor slice = kScopeLine;
        slice.setAlphaF(0.55 * (1.0 - static_cast<double>(i) / trail));
        p.setPen(Qt::NoPen);
        p.setBrush(slice);
        p.drawPie(disc, (beam + i) * 16, 6 * 16);
    }
    p.setPen(Round_pen(kScopeLine, thin));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r * 0.55, r * 0.55);
    if (!g.small()) p.drawEllipse(c, r * 0.25, r * 0.25);
    p.drawEllipse(c, r - thin / 2, r - thin / 2);
    const double a = qDegreesToRadians(static_cast<double>(beam));
    p.drawLine(c, c + (r - thin) * QPointF(std::cos(a), -std::sin(a)));
    Fill_circle(p, c + r * QPointF(-0.35, -0.5), std::max(1.0, 0.9 * g.k()), kEcho);
    Fill_circle(p, c + r * QPointF(0.45, 0.35), std::max(1.0, 0.9 * g.k()), kEcho);
}

void Draw_warning(QPainter& p, const Pixel_grid& g) {
    Triangle(p, g, 0.5, 1, 15.5, 15, colours::amber, kInk);
}

void Draw_usa(QPainter& p, const Pixel_grid& g) {
    Folded_map(p, g, colours::blue, colours::blue_dark);
    // The badge, ringed in white so it stands off the map.
    const double ring = std::max(1.0, std::round(0.8 * g.k()));
    QPolygonF halo;
    halo << QPointF(g.edge(12), g.edge(7)) << QPointF(g.edge(16), g.edge(16))
         << QPointF(g.edge(8), g.edge(16));
    p.setPen(Round_pen(colours::white, 2 * ring));
    p.setBrush(colours::white);
    p.drawPolygon(halo);
    Triangle(p, g, 8, 7, 16, 16, kBadge, colours::white);
}

void Draw_recorded(QPainter& p, const Pixel_grid& g) {
    const int w = g.stroke(1.0);
    const QRectF card(QPointF(g.edge(1) + w / 2.0, g.edge(2) + w / 2.0),
                      QPointF(g.edge(15) - w / 2.0, g.edge(14) - w / 2.0));
    p.setPen(Round_pen(colours::grey_dark, w));
    p.setBrush(colours::white);
    p.drawRoundedRect(card, 1.5 * g.k(), 1.5 * g.k());
    // A band of the lowest and highest readings behind the line of the mean.
    const QPointF low[] = {g.at(3, 11.5), g.at(6, 9.5), g.at(9, 11), g.at(13, 7)};
    const QPointF high[] = {g.at(3, 8.5), g.at(6, 5.5), g.at(9, 7.5), g.at(13, 3.8)};
    QPainterPath band;
    band.moveTo(high[0]);
    for (const QPointF& q : high) band.lineTo(q);
    for (int i = 3; i >= 0; --i) band.lineTo(low[i]);
    band.closeSubpath();
    QColor fill = colours::blue;
    fill.setAlpha(90);
    Fill_path(p, band, fill);
    QPainterPath line;
    line.moveTo((low[0] + high[0]) / 2);
    for (int i = 1; i < 4; ++i) line.lineTo((low[i] + high[i]) / 2);
    p.setPen(Round_pen(colours::blue_dark, std::max(1.0, std::round(1.2 * g.k()))));
    p.setBrush(Qt::NoBrush);
    p.drawPath(line);
}
