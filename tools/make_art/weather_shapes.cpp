/*
 * Builds cloud and bolt outlines as paths and paints weather symbols with a caller's painter. The
 * painting functions bracket their pen and brush changes with save and restore, so the caller's
 * state survives. Sizes scale from the arguments, and angles run clockwise from straight up
 * because y grows downwards.
 */
#include "weather_shapes.h"

#include "colours.h"

#include <QPen>
#include <QPolygonF>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// The cloud is designed on a 44 x 26 box.
constexpr double kCloudW = 44.0;
constexpr double kCloudH = 26.0;

QPen Round_pen(const QColor& colour, double width) {
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

}  // namespace

double Cloud_height(double width) { return width * kCloudH / kCloudW; }

QPainterPath Cloud_path(QPointF top_left, double width) {
    const double s = width / kCloudW;
    const double x = top_left.x(), y = top_left.y();
    // Maps design-box units to painter units; at width 88 the scale is 2, so a radius of 11
    // becomes 22.
    auto circle = [&](QPainterPath& path, double cx, double cy, double r) {
        path.addEllipse(QPointF(x + cx * s, y + cy * s), r * s, r * s);
    };
    QPainterPath path;
    // The puffs overlap the base and each other; the default odd-even rule would leave holes
    // there.
    path.setFillRule(Qt::WindingFill);
    path.addRoundedRect(QRectF(x, y + 12 * s, kCloudW * s, 14 * s), 7 * s, 7 * s);
    circle(path, 12.5, 15.0, 8.5);
    circle(path, 24.0, 11.0, 11.0);
    circle(path, 34.5, 16.0, 7.5);
    // Merges the shapes into one outline, so an edge pen doesn't draw the seams inside the cloud.
    return path.simplified();
}

void Paint_cloud(QPainter& p, QPointF top_left, double width, const QColor& fill,
                 const QColor& edge, double edge_width) {
    const QPainterPath path = Cloud_path(top_left, width);
    p.save();
    if (edge_width > 0) {
        p.setPen(Round_pen(edge, edge_width));
    } else {
        p.setPen(Qt::NoPen);
    }
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

void Paint_sun(QPainter& p, QPointF centre, double radius, int rays, double ray_from,
               double ray_to, double ray_width) {
    p.save();
    p.setPen(Round_pen(colours::sun_ray, ray_width));
    for (int i = 0; i < rays; ++i) {
        // With 12 rays, i = 3 gives a quarter turn and the direction (1, 0), pointing right. With
        // 0 rays the loop never divides.
        const double a = 2.0 * kPi * i / rays;
        const QPointF dir(std::sin(a), -std::cos(a));
        p.drawLine(centre + dir * ray_from, centre + dir * ray_to);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(colours::sun);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

void Paint_drop(QPainter& p, QPointF top, double length, double width, const QColor& colour) {
    p.save();
    p.setPen(Round_pen(colour, width));
    // A length of 20 ends 7 to the left and 20 below the top.
    p.drawLine(top, top + QPointF(-0.35 * length, length));
    p.restore();
}

void Paint_flake(QPainter& p, QPointF centre, double radius, double width, const QColor& colour) {
    p.save();
    p.setPen(Round_pen(colour, width));
    // Each stroke spans a full diameter, so three at 60-degree steps make six arms.
    for (int i = 0; i < 3; ++i) {
        const double a = kPi * i / 3.0;
        const QPointF d(std::sin(a) * radius, -std::cos(a) * radius);
        p.drawLine(centre - d, centre + d);
    }
    p.restore();
}

void Paint_pellet(QPainter& p, QPointF centre, double radius, double rim, const QColor& colour) {
    p.save();
    p.setPen(QPen(colour, rim));
    p.setBrush(colours::ice);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

QPainterPath Bolt_path(QPointF top_left, double height) {
    // Both coordinates are fractions of the height: at height 50 the lower tip lies 13 right of
    // and 50 below top_left.
    static const QPointF kShape[] = {
        {0.40, 0.00}, {0.78, 0.00}, {0.56, 0.36}, {0.80, 0.36},
        {0.26, 1.00}, {0.38, 0.52}, {0.12, 0.52},
    };
    QPolygonF poly;
    for (const QPointF& pt : kShape) poly << top_left + pt * height;
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    return path;
}
