// The command icons: location, refresh, alarms and about.
#include <QtMath>
#include <cmath>

#include "colours.h"
#include "icon_drawings.h"
#include "icon_kit.h"

namespace {

// Qt's arc angles: degrees counter-clockwise from three o'clock, y up.
double Arc_angle(QPointF centre, QPointF on_circle) {
    // Screen y grows downwards, so the y difference is taken the other way round: a point straight
    // above the centre gives 90 degrees.
    return qRadiansToDegrees(std::atan2(centre.y() - on_circle.y(), on_circle.x() - centre.x()));
}

// A map pin: a round head narrowing to a point at `tip`.
QPainterPath Pin_path(QPointF head, double r, QPointF tip) {
    // Builds the outline from the two tangents that run from the tip to the circle. The tip must
    // lie outside the circle, since acos has no result for r / d above 1.
    const double d = std::hypot(tip.x() - head.x(), tip.y() - head.y());
    // The radius meets a tangent at a right angle, so cos(theta) = r / d. For a radius of 5.2 and
    // a distance of 9.3 that is about 56 degrees.
    const double theta = std::acos(r / d);  // from the line to the tip
    const double down = std::atan2(tip.y() - head.y(), tip.x() - head.x());
    const QPointF left = head + r * QPointF(std::cos(down + theta), std::sin(down + theta));
    const QPointF right = head + r * QPointF(std::cos(down - theta), std::sin(down - theta));
    const double a_left = Arc_angle(head, left);
    // A negative sweep is clockwise in Qt. For a tip straight below and theta at 56, the
    // difference is 112, which would cut across the bottom; taking off 360 gives -248, round over
    // the top.
    double sweep = Arc_angle(head, right) - a_left;
    while (sweep > 0) sweep -= 360;
    QPainterPath path;
    path.moveTo(tip);
    path.lineTo(left);
    path.arcTo(QRectF(head.x() - r, head.y() - r, 2 * r, 2 * r), a_left, sweep);
    path.closeSubpath();
    return path;
}

}  // namespace

void Draw_location(QPainter& p, const Pixel_grid& g) {
    const QPointF head(g.edge(8), g.edge(6.2));
    const double r = g.edge(5.2);
    Fill_path(p, Pin_path(head, r, QPointF(g.edge(8), g.edge(15.5))), colours::red);
    // The small size uses a fixed radius, and larger ones scale the hole with the head.
    Fill_circle(p, head, g.small() ? 2.0 : r * 0.42, colours::white);
}

void Draw_refresh(QPainter& p, const Pixel_grid& g) {
    const int w = g.stroke(1.6);
    const QPointF c(g.edge(8), g.edge(8));
    const double r = 5.2 * g.k();
    const double start = 60;  // the arrow's end, upper right
    const double span = 290;  // clockwise round to the lower right
    p.setPen(Flat_pen(colours::blue, w));
    p.setBrush(Qt::NoBrush);
    // drawArc counts in sixteenths of a degree, so 60 and 290 become 960 and 4640. The arc ends at
    // 350 degrees and leaves a 70-degree gap for the head.
    p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), static_cast<int>(start * 16),
              static_cast<int>(span * 16));
    // The head sits on the arc's start and points clockwise along it.
    const double a = qDegreesToRadians(start);
    // The sine is negated because Qt's arc angles take y upwards and the painter takes it
    // downwards.
    const QPointF at = c + r * QPointF(std::cos(a), -std::sin(a));
    const QPointF along(std::sin(a), std::cos(a));    // clockwise on screen
    const QPointF out(std::cos(a), -std::sin(a));     // away from the centre
    const double len = 3.4 * g.k(), half = 3.0 * g.k();
    QPainterPath head;
    // The tip lies len ahead of the arc's end and the base 0.3 len behind it, so the head overlaps
    // the stroke and no gap shows.
    head.moveTo(at + along * len);
    head.lineTo(at - along * (0.3 * len) + out * half);
    head.lineTo(at - along * (0.3 * len) - out * half);
    head.closeSubpath();
    Fill_path(p, head, colours::blue);
}

void Draw_alert(QPainter& p, const Pixel_grid& g) {
    auto u = [&](double x, double y) { return g.at(x, y); };
    QPainterPath bell;
    bell.moveTo(u(3.2, 11.5));
    bell.cubicTo(u(4.1, 10.4), u(4.2, 9.0), u(4.2, 7.4));
    bell.cubicTo(u(4.2, 4.5), u(5.8, 2.4), u(8.0, 2.4));
    bell.cubicTo(u(10.2, 2.4), u(11.8, 4.5), u(11.8, 7.4));
    bell.cubicTo(u(11.8, 9.0), u(11.9, 10.4), u(12.8, 11.5));
    bell.closeSubpath();
    Fill_path(p, bell, colours::gold);
    // Painted after the bell so that it covers the bell's lower edge at 11.5.
    const QRectF lip = g.rect(2, 11, 14, 13);
    Fill_rect(p, lip, colours::gold_dark, lip.height() / 2);
    // Placed from the lip's actual bottom edge, so the two stay joined however the grid placed the
    // lip.
    Fill_circle(p, QPointF(g.edge(8), lip.bottom() + 0.2 * g.k()), 1.6 * g.k(), colours::gold_dark);
    // Left out at the small size. Elsewhere it reaches from 1.1 to 3.3 and so stands out above the
    // bell's top at 2.4.
    if (!g.small()) Fill_circle(p, g.at(8, 2.2), 1.1 * g.k(), colours::gold);
}

void Draw_assist(QPainter& p, const Pixel_grid& g) {
    Fill_circle(p, QPointF(g.edge(8), g.edge(8)), g.edge(7.5), colours::blue);
    const int w = g.even(2.0);
    Fill_rect(p, Centred_bar(g, 8, 7, 12.5, w), colours::white);
    // Both ends are given as 3.5, and moving the bottom edge down by w gives the dot its height.
    const QRectF dot = Centred_bar(g, 8, 3.5, 3.5, w).adjusted(0, 0, 0, w);
    if (g.small()) {
        Fill_rect(p, dot, colours::white);
    } else {
        // The radius of 0.62 w makes the round dot about a quarter wider than the stem.
        Fill_circle(p, dot.center(), w * 0.62, colours::white);
    }
}
