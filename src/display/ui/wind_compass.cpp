/*
 * Holds the wind direction, the centre value and the gust, and paints the first two as a dial.
 * Each setter ignores an unchanged value, stores a new one and announces the whole reading, which
 * Reading_text puts together from all three. Painting goes from back to front: face, ticks,
 * marker, letters, centre text. Sizes are shares of the widget's shorter side, so the dial scales
 * as a whole.
 */
#include "display/ui/wind_compass.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "base/angles.h"
#include "calc/units.h"
#include "display/gauge_scale.h"
#include "display/reading_texts.h"
#include "display/ui/gauge_painting.h"
#include "platform/controls.h"

namespace {

// A point at `radius` from `centre` in compass `bearing` (degrees clockwise
// from North, North up).
QPointF At_bearing(const QPointF& centre, double radius, double bearing) {
    // Screen y grows downwards, hence the minus before the cosine: bearing 0 lands above the
    // centre and 90 to its right.
    const double a = bearing * Pi / 180.0;
    return QPointF(centre.x() + radius * std::sin(a), centre.y() - radius * std::cos(a));
}

// Goes by the stored type, not by whether the value converts: the text "12" is not a number here
// and is shown as written.
bool Is_number(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

}  // namespace

WindCompass::WindCompass(QWidget* parent)
    : QWidget(parent), direction_(Missing_value), gust_(Missing_value) {
    setToolTip(tr("Wind compass: the marker on the rim points to where the wind blows from; "
                  "the centre shows the wind speed"));
    Install_reading_accessibility();
}

QString WindCompass::Reading_name() const { return tr("Wind"); }

// A speed given as text (not a number) is read as it is shown, after the point.
QString WindCompass::Reading_text() const {
    // An unset or empty value takes the numeric path too, with Missing_value as its speed, so
    // direction and gust still reach Wind_reading_text.
    if (Is_number(value_) || !value_.isValid() || value_.isNull() || value_.toString().isEmpty()) {
        const double speed = Is_number(value_) ? value_.toDouble() : Missing_value;
        return From_bytes(Wind_reading_text(direction_, speed, gust_));
    }
    const QString point = From_bytes(Compass_point_name(direction_));
    return point.isEmpty() ? value_.toString() : point + QLatin1Char(' ') + value_.toString();
}

void WindCompass::Set_direction(double eighths) {
    // NaN never equals itself, so without the second test each repeated NaN would repaint and
    // announce again.
    if (eighths == direction_ || (std::isnan(eighths) && std::isnan(direction_))) return;
    direction_ = eighths;
    update();
    Announce_reading(this, Reading_text());
}

void WindCompass::Set_value(const QVariant& value) {
    // QVariant can find an int 5 and a double 5.0 equal; comparing the types as well lets the new
    // one be stored, so the property reads back as written.
    if (value == value_ && value.typeId() == value_.typeId()) return;
    value_ = value;
    update();
    Announce_reading(this, Reading_text());
}

void WindCompass::Set_gust(double gust) {
    if (gust == gust_ || (std::isnan(gust) && std::isnan(gust_))) return;
    gust_ = gust;
    // No update() here, since paintEvent does not use the gust.
    Announce_reading(this, Reading_text());
}

QString WindCompass::Centre_text() const {
    if (!value_.isValid() || value_.isNull()) return {};
    if (!Is_number(value_)) return value_.toString();
    const double speed = value_.toDouble();
    if (Is_no_reading(speed)) return QStringLiteral("---");
    // Only an exact zero is calm; 0.4 is rounded by the line below and shows as "0".
    if (speed == 0.0) return tr("Calm");
    return QString::number(speed, 'f', 0);
}

QSize WindCompass::sizeHint() const { return QSize(120, 120); }
QSize WindCompass::minimumSizeHint() const { return QSize(48, 48); }

void WindCompass::paintEvent(QPaintEvent*) {
    const QRectF r = rect();
    const double side = std::min(r.width(), r.height());
    if (side < 8) return;
    const QPointF c = r.center();
    // The 3% margin leaves room for the rim's pen and the marker's bulge: a side of 100 gives a
    // rim radius of 47.
    const double rim = side / 2 - side * 0.03;
    const QPalette& pal = palette();
    const QColor ink = pal.color(QPalette::WindowText);
    const QColor faint = Mix(ink, pal.color(QPalette::Window), 0.55);

    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);

    p.setPen(QPen(faint, side * 0.014));
    p.setBrush(Mix(pal.color(QPalette::Base), pal.color(QPalette::Window), 0.35));
    p.drawEllipse(c, rim, rim);

    // Sixteen points: long ticks at the cardinals, shorter between.
    for (int i = 0; i < 16; ++i) {
        // Every fourth tick is a cardinal and the other even ones are the diagonals: i = 2 stands
        // at 45 degrees, North-East.
        const double len = rim * (i % 4 == 0 ? 0.13 : i % 2 == 0 ? 0.1 : 0.06);
        const double width = side * (i % 4 == 0 ? 0.02 : 0.012);
        p.setPen(QPen(i % 4 == 0 ? ink : faint, width, Qt::SolidLine, Qt::FlatCap));
        const double b = i * 22.5;
        p.drawLine(At_bearing(c, rim * 0.97, b), At_bearing(c, rim * 0.97 - len, b));
    }

    // Compass_degrees turns eighths into degrees, so 2 (East) gives 90; NaN means there is no
    // direction to draw.
    const double bearing = Compass_degrees(direction_);
    if (!std::isnan(bearing)) {
        // A wedge from the rim pointing inwards, as wind comes from there;
        // the letters go on top so a wedge at a cardinal point leaves it legible.
        QPainterPath wedge;
        wedge.moveTo(At_bearing(c, rim * 0.56, bearing));
        wedge.lineTo(At_bearing(c, rim * 1.0, bearing - 13.0));
        // The control point lies outside the rim, so the wedge's outer edge bulges to about 1.02
        // of the rim radius at its middle.
        wedge.quadTo(At_bearing(c, rim * 1.06, bearing), At_bearing(c, rim * 1.0, bearing + 13.0));
        wedge.closeSubpath();
        const QColor accent = pal.color(QPalette::Highlight);
        p.setPen(QPen(accent.darker(130), side * 0.01, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(accent);
        p.drawPath(wedge);
    }

    const double letter_px = side * 0.11;
    p.setFont(Gauge_font(*this, letter_px, true));
    p.setPen(ink);
    const QString letters[4] = {tr("N"), tr("E"), tr("S"), tr("W")};
    for (int i = 0; i < 4; ++i) {
        const QPointF at = At_bearing(c, rim * 0.66, i * 90.0);
        p.drawText(QRectF(at.x() - letter_px, at.y() - letter_px, 2 * letter_px, 2 * letter_px),
                   Qt::AlignCenter, letters[i]);
    }

    const QString text = Centre_text();
    if (!text.isEmpty()) {
        // Shrunk to fit between the East and West letters.
        double text_px = side * 0.15;
        const double fits = rim * 0.8;
        const double wide = QFontMetricsF(Gauge_font(*this, text_px, true)).horizontalAdvance(text);
        // Text width grows nearly in step with font size, so one scaling is enough: with a side of
        // 100, a text 50 wide at 15 px must fit 37.6 and is drawn at about 11.3 px.
        if (wide > fits) text_px *= fits / wide;
        p.setFont(Gauge_font(*this, text_px, true));
        // Tests the shown text, so dashes set as text are faint just like those for a missing
        // number.
        p.setPen(text == QLatin1String("---") ? faint : ink);
        p.drawText(QRectF(c.x() - rim * 0.5, c.y() - text_px, rim, 2 * text_px),
                   Qt::AlignCenter | Qt::TextDontClip, text);
    }
}
