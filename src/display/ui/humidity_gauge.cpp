/*
 * Paints a round dial for the one percentage held in value_. Set_value stores a new value, asks
 * for a repaint and announces it; paintEvent later draws the track, ticks, end labels, filled arc
 * and centre text from value_ and the palette. Has_reading decides whether the arc and a number
 * appear. Sizes are fractions of the widget's shorter side, so the dial keeps its proportions when
 * resized.
 */
#include "display/ui/humidity_gauge.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "base/angles.h"
#include "calc/units.h"
#include "display/gauge_scale.h"
#include "display/reading_texts.h"
#include "display/ui/gauge_painting.h"
#include "platform/controls.h"

namespace {

// The dial opens downwards: 0 % at lower left, 100 % at lower right, angles
// in Qt's sense (degrees counter-clockwise from three o'clock).
constexpr double Start_angle = 225.0;
// The dial fills clockwise, which is negative in Qt's sense, so the sweep is subtracted: 50 % lies
// at 225 - 135 = 90 degrees, the top.
constexpr double Sweep = 270.0;

QPointF On_circle(const QPointF& centre, double radius, double angle_deg) {
    const double a = angle_deg * Pi / 180.0;
    // Screen y grows downwards, so the sine is subtracted; adding it would turn the dial upside
    // down.
    return QPointF(centre.x() + radius * std::cos(a), centre.y() - radius * std::sin(a));
}

// QPainter::drawArc counts in sixteenths of a degree: 225 degrees become 3600.
int Sixteenths(double degrees) { return static_cast<int>(std::lround(degrees * 16.0)); }

}  // namespace

// Starts without a reading, so the dial is drawn empty until the first Set_value.
HumidityGauge::HumidityGauge(QWidget* parent) : QWidget(parent), value_(Missing_value) {
    setToolTip(tr("Humidity gauge: the relative humidity at the station shown, 0 to 100 %"));
    Install_reading_accessibility();
}

QString HumidityGauge::Reading_name() const { return tr("Humidity"); }

QString HumidityGauge::Reading_text() const { return From_bytes(Humidity_reading_text(value_)); }

bool HumidityGauge::Has_reading() const { return !Is_no_reading(value_) && value_ > 0.0; }

void HumidityGauge::Set_value(double value) {
    // NaN is not equal to itself, hence the second test; without it a repeated NaN would be
    // repainted and announced at every refresh.
    if (value == value_ || (std::isnan(value) && std::isnan(value_))) return;
    value_ = value;
    update();
    Announce_reading(this, Reading_text());
}

QSize HumidityGauge::sizeHint() const { return QSize(120, 120); }
QSize HumidityGauge::minimumSizeHint() const { return QSize(48, 48); }

void HumidityGauge::paintEvent(QPaintEvent*) {
    const QRectF r = rect();
    const double side = std::min(r.width(), r.height());
    if (side < 8) return;
    const QPointF c = r.center();
    const double track = side * 0.085;
    // The pen lays half the track's width outside the radius, so that half and a 3 % margin are
    // taken off. A side of 100 gives a track of 8.5 and a radius of 50 - 3 - 4.25 = 42.75.
    const double radius = side / 2 - side * 0.03 - track / 2;
    const QRectF ring(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius);
    const QPalette& pal = palette();
    const QColor ink = pal.color(QPalette::WindowText);
    const QColor faint = Mix(ink, pal.color(QPalette::Window), 0.55);
    const QColor accent = pal.color(QPalette::Highlight);

    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);

    p.setPen(QPen(Mix(pal.color(QPalette::Base), ink, 0.12), track, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(ring, Sixteenths(Start_angle), Sixteenths(-Sweep));

    // Ticks every 10 %, longer at 0, 50 and 100, inside the track.
    for (int i = 0; i <= 10; ++i) {
        const bool major = i % 5 == 0;
        const double a = Start_angle - Sweep * i / 10.0;
        const double outer = radius - track * 0.85;
        const double inner = outer - side * (major ? 0.055 : 0.03);
        p.setPen(QPen(faint, side * (major ? 0.016 : 0.011), Qt::SolidLine, Qt::FlatCap));
        p.drawLine(On_circle(c, outer, a), On_circle(c, inner, a));
    }

    // "0" and "100" under the ends of the dial.
    const double small_px = side * 0.085;
    p.setFont(Gauge_font(*this, small_px));
    p.setPen(faint);
    for (int end = 0; end < 2; ++end) {
        const QPointF at = On_circle(c, radius, Start_angle - Sweep * end);
        const QRectF box(at.x() - side * 0.15, at.y() + track * 0.6, side * 0.3, small_px * 1.3);
        p.drawText(box, Qt::AlignHCenter | Qt::AlignTop, end == 0 ? QStringLiteral("0") : QStringLiteral("100"));
    }

    QString centre_text = QStringLiteral("---");
    QColor centre_ink = faint;
    if (Has_reading()) {
        const double fraction = Scale_fraction(value_, 0.0, 100.0);
        // A fraction of 0.8 sweeps 216 degrees and ends at 225 - 216 = 9 degrees, just above three
        // o'clock; the round marker is drawn there.
        const double end_angle = Start_angle - Sweep * fraction;
        p.setPen(QPen(accent, track, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(ring, Sixteenths(Start_angle), Sixteenths(-Sweep * fraction));
        p.setPen(QPen(accent, track * 0.35));
        p.setBrush(pal.color(QPalette::Base));
        p.drawEllipse(On_circle(c, radius, end_angle), track * 0.62, track * 0.62);
        centre_text = QString::number(value_, 'f', 0) + QStringLiteral("%");
        centre_ink = ink;
    }

    // Shrunk when needed to stay inside the ticks ("100%" is the widest).
    double big_px = side * 0.21;
    const double fits = radius * 1.3;
    const double wide =
        QFontMetricsF(Gauge_font(*this, big_px, true)).horizontalAdvance(centre_text);
    // Text width grows about in step with the font size, so a text 1.2 times too wide gets a font
    // 1.2 times smaller.
    if (wide > fits) big_px *= fits / wide;
    p.setFont(Gauge_font(*this, big_px, true));
    p.setPen(centre_ink);
    p.drawText(QRectF(c.x() - radius, c.y() - big_px * 0.75, 2 * radius, big_px * 1.3),
               Qt::AlignCenter, centre_text);
    p.setFont(Gauge_font(*this, small_px));
    p.setPen(faint);
    p.drawText(QRectF(c.x() - radius, c.y() + side * 0.115, 2 * radius, small_px * 1.4),
               Qt::AlignHCenter | Qt::AlignTop, tr("Humidity"));
}
