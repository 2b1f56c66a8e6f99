#pragma once
// Small drawing helpers shared by the painted gauges.
#include <QColor>
#include <QFont>

class QWidget;

// The widget's own font at `pixel_size` logical pixels (at least 1), so
// labels follow the gauge's size and the desktop's font family.
QFont Gauge_font(const QWidget& widget, double pixel_size, bool bold = false);

// `a` blended towards `b` by `t` (0 gives a, 1 gives b), alpha included.
QColor Mix(const QColor& a, const QColor& b, double t);
