/*
 * Sizes fonts and blends colours for the gauges that paint themselves.
 */
#include "display/ui/gauge_painting.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

QFont Gauge_font(const QWidget& widget, double pixel_size, bool bold) {
    QFont font = widget.font();
    // Qt takes only pixel sizes above 0, so a size that rounds to 0 is raised to 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixel_size))));
    font.setBold(bold);
    return font;
}

QColor Mix(const QColor& a, const QColor& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    auto lerp = [t](float x, float y) { return x + (y - x) * static_cast<float>(t); };
    return QColor::fromRgbF(lerp(a.redF(), b.redF()), lerp(a.greenF(), b.greenF()),
                            lerp(a.blueF(), b.blueF()), lerp(a.alphaF(), b.alphaF()));
}
