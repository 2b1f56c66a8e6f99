#pragma once
// Pixel_grid: lays a 16-unit design grid over a square icon of 16, 24, 32 or
// 48 pixels so that edges and strokes land on whole pixels at every size.
// Icons are designed once in grid units and drawn anew for each size; a
// stroke is as many whole pixels wide as its design width allows, and its
// centre line is placed so that it covers whole pixels instead of smearing
// over two half-covered ones.
#include <QPointF>
#include <QRectF>
#include <algorithm>
#include <cmath>

class Pixel_grid {
public:
    explicit Pixel_grid(int size) : size_(size), k_(size / 16.0) {}

    int size() const { return size_; }
    double k() const { return k_; }
    bool small() const { return size_ <= 16; }

    // A pixel boundary near design position u.
    double edge(double u) const { return std::round(u * k_); }

    // The centre of a stroke `width` pixels wide near design position u:
    // on a pixel centre for odd widths, on a boundary for even ones.
    double line(double u, int width) const {
        return std::round(u * k_ - width / 2.0) + width / 2.0;
    }

    // A stroke width in whole pixels for a design width in units; never 0.
    int stroke(double units) const {
        return std::max(1, static_cast<int>(std::lround(units * k_)));
    }

    // An even stroke width in whole pixels, at least 2: a bar of even width
    // stays centred on the icon's middle, which lies on a pixel boundary.
    int even(double units) const {
        return std::max(2, 2 * static_cast<int>(std::floor(units * k_ / 2.0 + 0.25)));
    }

    // A rectangle whose four sides lie on pixel boundaries.
    QRectF rect(double x0, double y0, double x1, double y1) const {
        return QRectF(QPointF(edge(x0), edge(y0)), QPointF(edge(x1), edge(y1)));
    }

    // A point scaled but not snapped: for curves and slanted edges.
    QPointF at(double x, double y) const { return QPointF(x * k_, y * k_); }

    // A point on the centre line of a stroke `width` pixels wide.
    QPointF on_line(double x, double y, int width) const {
        return QPointF(line(x, width), line(y, width));
    }

private:
    int size_;
    double k_;
};
