#pragma once
// Small painting helpers shared by the icon drawings.
#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include "pixel_grid.h"

inline QPen Round_pen(const QColor& colour, double width) {
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

inline QPen Flat_pen(const QColor& colour, double width) {
    QPen pen(colour, width);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

inline void Fill_path(QPainter& p, const QPainterPath& path, const QColor& colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
}

inline void Fill_circle(QPainter& p, QPointF centre, double radius, const QColor& colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(centre, radius, radius);
}

inline void Fill_rect(QPainter& p, const QRectF& rect, const QColor& colour, double radius = 0) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    if (radius > 0) {
        p.drawRoundedRect(rect, radius, radius);
    } else {
        p.drawRect(rect);
    }
}

// A bar of even width centred on the vertical line x (design units), from
// y0 to y1, its edges on whole pixels.
inline QRectF Centred_bar(const Pixel_grid& g, double x, double y0, double y1, int width) {
    const double cx = g.edge(x);
    return QRectF(QPointF(cx - width / 2, g.edge(y0)), QPointF(cx + width / 2, g.edge(y1)));
}
