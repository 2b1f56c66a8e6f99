#include "display/ui/thermometer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "calc/colour_scale.h"
#include "calc/units.h"
#include "display/gauge_scale.h"
#include "display/reading_texts.h"
#include "display/ui/gauge_painting.h"
#include "platform/controls.h"

namespace {

// The colour of the column at `fraction` of the scale. The colour table runs
// in degrees Fahrenheit, so the scale's span is laid over the Fahrenheit
// scale's own -50 to 120: exact for that scale, and within about two degrees
// for the Celsius scale of -45 to 50 (-49 to 122 F). A custom scale is tinted
// by height alone.
QColor Mercury_color(double fraction) {
    const double fahrenheit = -50.0 + fraction * 170.0;
    return QColor::fromRgb(static_cast<QRgb>(Get_temp_color(static_cast<float>(fahrenheit), 0, 0)));
}

QString Scale_label(double v, double step) {
    const int decimals = step >= 1.0 ? 0 : static_cast<int>(std::ceil(-std::log10(step)));
    if (std::fabs(v) < step * 1e-6) v = 0.0;  // no "-0"
    return QString::number(v, 'f', std::clamp(decimals, 0, 6));
}

// Where the parts go, all in logical pixels from the widget's rectangle.
struct Layout {
    double font_px = 0;
    bool labels = false;
    double label_right = 0;  // labels end here, right-aligned
    double tick_right = 0;   // ticks run from here leftwards
    double tick_len = 0;
    double bulb_d = 0;
    QPointF bulb;            // bulb centre
    double tube_w = 0;
    double tube_top = 0;
    double scale_top = 0;    // y of the scale's maximum
    double scale_bottom = 0; // y of the scale's minimum
    double line = 0;         // outline pen width
};

Layout Lay_out(const QRectF& r, const QFontMetricsF& fm, double font_px, double lo, double hi) {
    Layout l;
    l.font_px = font_px;
    const double margin = std::max(0.5, std::min(r.width(), r.height()) * 0.03);
    const double avail = r.width() - 2 * margin;
    const double label_w = std::max({fm.horizontalAdvance(Scale_label(std::trunc(lo), 1)),
                                     fm.horizontalAdvance(Scale_label(std::trunc(hi), 1)),
                                     fm.horizontalAdvance(QStringLiteral("00"))});
    const double gap = font_px * 0.25;
    l.tick_len = font_px * 0.4;
    const double side = label_w + gap + l.tick_len + gap;
    // The bulb is twice as wide as the tube, so the ticks and labels may
    // reach over it; labels are dropped when they would squeeze the glass
    // below a third of the width.
    const double with_labels = (avail - side) / 0.75;
    l.labels = with_labels >= avail * 0.33;
    const double glass_w = l.labels ? std::min(avail, with_labels)
                                    : std::min(avail, (avail - l.tick_len - gap) / 0.75);
    l.bulb_d = std::max(1.0, std::min(glass_w, r.height() * 0.16));
    l.tube_w = l.bulb_d * 0.5;
    l.line = std::max(1.0, l.bulb_d * 0.06);
    // Scale and glass together, centred across the width.
    const double group = (l.labels ? side : l.tick_len + gap) + 0.75 * l.bulb_d;
    l.bulb = QPointF(r.right() - margin - l.bulb_d / 2 - std::max(0.0, avail - group) / 2,
                     r.bottom() - margin - l.bulb_d / 2);
    l.tube_top = r.top() + margin + std::max(0.0, font_px * 0.5 - l.tube_w * 0.3);
    l.scale_top = l.tube_top + l.tube_w * 0.6;
    l.scale_bottom = l.bulb.y() - l.bulb_d * 0.5 - l.tube_w * 0.3;
    l.tick_right = l.bulb.x() - l.tube_w / 2 - gap;
    l.label_right = l.tick_right - l.tick_len - gap;
    return l;
}

double Y_at(const Layout& l, double fraction) {
    return l.scale_bottom - fraction * (l.scale_bottom - l.scale_top);
}

QPainterPath Glass(const Layout& l, double inset) {
    const double tw = l.tube_w - 2 * inset;
    QPainterPath tube;
    tube.addRoundedRect(QRectF(l.bulb.x() - tw / 2, l.tube_top + inset, tw,
                               l.bulb.y() - l.tube_top - inset),
                        tw / 2, tw / 2);
    QPainterPath bulb;
    const double br = l.bulb_d / 2 - inset;
    bulb.addEllipse(l.bulb, br, br);
    return tube.united(bulb);
}

QPainterPath Column(const Layout& l, double inset, double top) {
    const double tw = l.tube_w - 2 * inset;
    QPainterPath column;
    column.addRect(QRectF(l.bulb.x() - tw / 2, top, tw, l.bulb.y() - top));
    QPainterPath bulb;
    const double br = l.bulb_d / 2 - inset;
    bulb.addEllipse(l.bulb, br, br);
    return column.united(bulb);
}

}  // namespace

Thermometer::Thermometer(QWidget* parent) : QWidget(parent), value_(Missing_value) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    Update_tooltip();
    Install_reading_accessibility();
}

QString Thermometer::Reading_name() const { return tr("Temperature"); }

QString Thermometer::Reading_text() const { return From_bytes(Temperature_reading_text(value_)); }

void Thermometer::Set_value(double value) {
    if (value == value_ || (std::isnan(value) && std::isnan(value_))) return;
    value_ = value;
    Update_tooltip();
    update();
    Announce_reading(this, Reading_text());
}

void Thermometer::Set_minimum(double minimum) {
    if (minimum == minimum_) return;
    minimum_ = minimum;
    Update_tooltip();
    update();
}

void Thermometer::Set_maximum(double maximum) {
    if (maximum == maximum_) return;
    maximum_ = maximum;
    Update_tooltip();
    update();
}

QSize Thermometer::sizeHint() const { return QSize(40, 200); }
QSize Thermometer::minimumSizeHint() const { return QSize(16, 64); }

void Thermometer::Update_tooltip() {
    QString tip = tr("Thermometer: the temperature at the station shown, on a scale from %1 to %2")
                      .arg(std::min(minimum_, maximum_))
                      .arg(std::max(minimum_, maximum_));
    if (Is_no_reading(value_)) tip += tr(" (no reading)");
    setToolTip(tip);
}

void Thermometer::paintEvent(QPaintEvent*) {
    const QRectF r = rect();
    if (r.width() < 4 || r.height() < 4) return;
    const double lo = std::min(minimum_, maximum_);
    const double hi = std::max(minimum_, maximum_);
    const double font_px = std::min(r.width() * 0.22, r.height() * 0.06);
    const QFont font = Gauge_font(*this, font_px);
    const QFontMetricsF fm(font);
    const Layout l = Lay_out(r, fm, font_px, lo, hi);

    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPalette& pal = palette();
    const QColor ink = pal.color(QPalette::WindowText);
    const QColor glass_edge = Mix(ink, pal.color(QPalette::Window), 0.45);

    // Scale: labelled ticks, with unlabelled ones halfway when there is room.
    const double length = l.scale_bottom - l.scale_top;
    const double step = Tick_step(hi - lo, length, font_px * 1.6);
    if (step > 0 && std::isfinite(lo) && std::isfinite(hi)) {
        p.setFont(font);
        const double minor = step / 2;
        const bool minors = length * minor / (hi - lo) >= l.line * 4;
        const double first = std::ceil(lo / minor - 1e-9) * minor;
        for (int i = 0; first + i * minor <= hi + minor * 1e-9; ++i) {
            const double v = first + i * minor;
            const bool major = std::fabs(std::remainder(v, step)) < minor * 1e-6;
            if (!major && !minors) continue;
            const double y = Y_at(l, Scale_fraction(v, lo, hi));
            const double len = major ? l.tick_len : l.tick_len * 0.55;
            p.setPen(QPen(glass_edge, l.line * (major ? 0.9 : 0.6), Qt::SolidLine, Qt::FlatCap));
            p.drawLine(QPointF(l.tick_right - len, y), QPointF(l.tick_right, y));
            if (major && l.labels) {
                p.setPen(ink);
                const QRectF box(r.left(), y - fm.height() / 2, l.label_right - r.left(), fm.height());
                p.drawText(box, Qt::AlignRight | Qt::AlignVCenter, Scale_label(v, step));
            }
        }
    }

    // The glass, then the column drawn inside it.
    const QColor glass = Mix(Mix(pal.color(QPalette::Base), pal.color(QPalette::Window), 0.5), ink, 0.06);
    p.setPen(QPen(glass_edge, l.line));
    p.setBrush(glass);
    p.drawPath(Glass(l, 0));

    if (!Is_no_reading(value_)) {
        const double fraction = Scale_fraction(value_, lo, hi);
        const QColor mercury = Mercury_color(fraction);
        const double inset = l.line * 1.5;
        const double top = Y_at(l, fraction);
        p.setPen(QPen(Mix(mercury, ink, 0.45), l.line * 0.7));
        p.setBrush(mercury);
        p.drawPath(Column(l, inset, top));
    }

    // A highlight along the glass so it reads as a tube in any theme.
    QColor shine = pal.color(QPalette::Light);
    shine.setAlphaF(0.5f);
    p.setPen(QPen(shine, l.line * 0.8, Qt::SolidLine, Qt::RoundCap));
    const double sx = l.bulb.x() - l.tube_w * 0.18;
    p.drawLine(QPointF(sx, l.tube_top + l.tube_w * 0.6), QPointF(sx, l.scale_bottom));
}
