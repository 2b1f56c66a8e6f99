// The live panel's painted gauges: what their properties hold, how they draw
// readings off the scale and missing readings, how they draw on a 2x screen,
// and that forms can create them by class name.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QVariant>
#include <QWidget>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "display/gauge_scale.h"
#include "display/ui/humidity_gauge.h"
#include "display/ui/painted_widgets.h"
#include "display/ui/thermometer.h"
#include "display/ui/wind_compass.h"
#include "platform/panel_loader.h"

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// The widget drawn on a plain background at `size` logical pixels and
// `dpr` device pixels per logical pixel.
QImage Render(QWidget& w, QSize size, qreal dpr = 1.0) {
    w.resize(size);
    QImage image(size * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::white);
    w.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// One gauge built fresh and set through its properties, as a form would.
struct Gauge {
    const char* name;
    std::function<QWidget*()> make;
    QSize size;
};

const Gauge Gauges[] = {
    {"Thermometer", [] { return new Thermometer; }, {40, 200}},
    {"HumidityGauge", [] { return new HumidityGauge; }, {120, 120}},
    {"WindCompass", [] { return new WindCompass; }, {120, 120}},
};

// The property that carries each gauge's reading.
const char* Reading_property(const Gauge& g) {
    return QByteArray(g.name) == "WindCompass" ? "direction" : "value";
}

QImage Render_with(const Gauge& g, const char* property, const QVariant& v, qreal dpr = 1.0) {
    std::unique_ptr<QWidget> w(g.make());
    if (property) w->setProperty(property, v);
    return Render(*w, g.size, dpr);
}

int Gray(QRgb c) { return qGray(c); }

// The largest brightness step between neighbouring pixels along the rows.
int Largest_step(const QImage& image) {
    int best = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 1; x < image.width(); ++x)
            best = std::max(best, std::abs(Gray(image.pixel(x, y)) - Gray(image.pixel(x - 1, y))));
    return best;
}

// True when every aligned 2x2 block of device pixels is one colour, as in a
// 1x picture blown up to 2x.
bool Pixel_doubled(const QImage& image) {
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb c = image.pixel(x, y);
            if (image.pixel(x + 1, y) != c || image.pixel(x, y + 1) != c ||
                image.pixel(x + 1, y + 1) != c)
                return false;
        }
    return true;
}

// Mean brightness difference per pixel of two images of one size.
double Mean_difference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) sum += std::abs(Gray(a.pixel(x, y)) - Gray(b.pixel(x, y)));
    return sum / (a.width() * a.height());
}

// The smallest rectangle holding every pixel where the two images differ
// (empty when they are the same).
QRect Differences(const QImage& a, const QImage& b) {
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) box |= QRect(x, y, 1, 1);
    return box;
}

}  // namespace

TEST(Gauge_scale, PlacesReadingsOnTheScaleAndWrapsDirections) {
    struct Case {
        double value, low, high, fraction;
    };
    const Case fractions[] = {
        {35, -50, 120, 0.5},  {-50, -50, 120, 0},   {120, -50, 120, 1},
        {150, -50, 120, 1},   {-80, -50, 120, 0},   {35, 120, -50, 0.5},  // ends either way
        {2.5, -45, 50, 0.5},  {10, 5, 5, 1},        {5, 5, 5, 0},         // empty scale
        {-999, -1000, 0, 0},  {NaN, -50, 120, 0},   {Inf, -50, 120, 0},
    };
    for (const Case& c : fractions)
        EXPECT_DOUBLE_EQ(Scale_fraction(c.value, c.low, c.high), c.fraction)
            << c.value << " on " << c.low << ".." << c.high;

    const struct {
        double eighths, degrees;
    } bearings[] = {{0, 0}, {2, 90}, {7.5, 337.5}, {8, 0}, {8.5, 22.5}, {-1, 315}, {-1e-17, 0}};
    for (const auto& b : bearings) EXPECT_DOUBLE_EQ(Compass_degrees(b.eighths), b.degrees) << b.eighths;
    for (double missing : {-999.0, -5000.0, NaN, Inf, -Inf})
        EXPECT_TRUE(std::isnan(Compass_degrees(missing))) << missing;

    const struct {
        double span, length, gap, step;
    } steps[] = {{170, 160, 16, 20}, {95, 160, 16, 10}, {100, 100, 10, 10},
                 {1, 100, 10, 0.1},  {170, 10, 16, 0},  {0, 100, 10, 0}};
    for (const auto& s : steps)
        EXPECT_DOUBLE_EQ(Tick_step(s.span, s.length, s.gap), s.step) << s.span << " over " << s.length;
}

TEST(Painted_widgets, PropertiesReadBackWhatWasWritten) {
    struct Case {
        const Gauge& gauge;
        const char* property;
        QVariant written;
    };
    const Case cases[] = {
        {Gauges[0], "value", 72.5},       {Gauges[0], "value", 150.0},
        {Gauges[0], "value", -999.0},     {Gauges[0], "minimum", -45.0},
        {Gauges[0], "maximum", 50.0},     {Gauges[1], "value", 45.0},
        {Gauges[1], "value", 120.0},      {Gauges[2], "direction", 7.5},
        {Gauges[2], "direction", 9.0},    {Gauges[2], "value", QStringLiteral("12 km/h")},
        {Gauges[2], "value", 5.0},
    };
    for (const Case& c : cases) {
        std::unique_ptr<QWidget> w(c.gauge.make());
        ASSERT_TRUE(w->setProperty(c.property, c.written)) << c.gauge.name << "." << c.property;
        EXPECT_EQ(w->property(c.property), c.written) << c.gauge.name << "." << c.property;
    }

    // A scale set one end at a time passes through a reversed state.
    Thermometer t;
    t.setProperty("minimum", 130.0);
    t.setProperty("maximum", 200.0);
    EXPECT_EQ(t.property("minimum").toDouble(), 130.0);
    EXPECT_EQ(t.property("maximum").toDouble(), 200.0);
}

TEST(Painted_widgets, ReadingsBeyondTheScaleDrawAtItsEnd) {
    // The thermometer: both ends, either order of the scale's ends.
    struct Case {
        double beyond, end;
        double minimum, maximum;
    };
    for (const Case& c : {Case{150, 120, -50, 120}, Case{-80, -50, -50, 120}, Case{1e9, 50, -45, 50},
                          Case{150, 120, 120, -50}}) {
        auto draw = [&](double v) {
            Thermometer t;
            t.setProperty("minimum", c.minimum);
            t.setProperty("maximum", c.maximum);
            t.setProperty("value", v);
            return Render(t, {40, 200});
        };
        EXPECT_TRUE(draw(c.beyond) == draw(c.end)) << c.beyond << " on " << c.minimum << ".." << c.maximum;
        EXPECT_FALSE(draw(c.beyond) == draw((c.minimum + c.maximum) / 2)) << c.beyond;
    }

    // The humidity dial stops at 100 %; only the number in its centre differs.
    const QImage full = Render_with(Gauges[1], "value", 100.0);
    const QImage over = Render_with(Gauges[1], "value", 130.0);
    const QRect changed = Differences(full, over);
    EXPECT_TRUE(QRect(28, 28, 64, 56).contains(changed)) << "dial changed beyond 100 %";

    // Directions wrap: a whole turn more or less points the same way.
    for (auto [direction, same] : {std::pair{8.5, 0.5}, {-1.0, 7.0}, {16.0, 0.0}})
        EXPECT_TRUE(Render_with(Gauges[2], "direction", direction) ==
                    Render_with(Gauges[2], "direction", same))
            << direction;
}

TEST(Painted_widgets, MissingReadingDrawsOneNeutralState) {
    const QVariant real_reading[] = {72.5, 45.0, 2.0};
    for (int i = 0; i < 3; ++i) {
        const Gauge& g = Gauges[i];
        const char* property = Reading_property(g);
        const QImage untouched = Render_with(g, nullptr, {});
        for (double missing : {-999.0, -4000.0, NaN, Inf, -Inf})
            EXPECT_TRUE(Render_with(g, property, missing) == untouched) << g.name << " " << missing;
        EXPECT_FALSE(Render_with(g, property, real_reading[i]) == untouched) << g.name;
    }

    // The coldest reading on the scale is not the empty thermometer.
    EXPECT_FALSE(Render_with(Gauges[0], "value", -50.0) == Render_with(Gauges[0], "value", -999.0));
    // 0 % is the humidity feed's "no sensor", as in the readout beside it.
    EXPECT_TRUE(Render_with(Gauges[1], "value", 0.0) == Render_with(Gauges[1], "value", -999.0));
    EXPECT_FALSE(Render_with(Gauges[1], "value", 1.0) == Render_with(Gauges[1], "value", -999.0));
}

TEST(Painted_widgets, WindSpeedTextInTheCompassCentre) {
    auto with_speed = [](const QVariant& v) { return Render_with(Gauges[2], "value", v); };
    const QImage blank = Render_with(Gauges[2], nullptr, {});
    EXPECT_TRUE(with_speed(QVariant()) == blank);
    EXPECT_TRUE(with_speed(-999.0) == with_speed(QStringLiteral("---")));
    EXPECT_TRUE(with_speed(0.0) == with_speed(QStringLiteral("Calm")));
    EXPECT_TRUE(with_speed(12.4) == with_speed(QStringLiteral("12")));
    EXPECT_FALSE(with_speed(QStringLiteral("5 mph")) == blank);
}

TEST(Painted_widgets, DrawnSharpAtTwiceThePixels) {
    const QVariant real_reading[] = {72.5, 45.0, 2.0};
    for (int i = 0; i < 3; ++i) {
        const Gauge& g = Gauges[i];
        const QImage one = Render_with(g, Reading_property(g), real_reading[i], 1.0);
        const QImage two = Render_with(g, Reading_property(g), real_reading[i], 2.0);
        ASSERT_EQ(two.size(), g.size * 2) << g.name;
        // The same picture: shrunk back, it matches the 1x drawing closely.
        const QImage shrunk = two.scaled(g.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_LT(Mean_difference(shrunk, one), 8.0) << g.name;
        // Drawn at device pixels: neither blown up pixel by pixel nor blurred
        // (a smooth blow-up halves the sharpest edge).
        EXPECT_FALSE(Pixel_doubled(two)) << g.name;
        EXPECT_GE(Largest_step(two), Largest_step(one) * 9 / 10) << g.name;
    }
}

TEST(Painted_widgets, FormsCreateEachGaugeByClassName) {
    Register_painted_widgets();
    const QByteArray form = R"(<ui version="4.0">
 <class>Gauges</class>
 <widget class="QWidget" name="gauges">
  <widget class="Thermometer" name="thermometer">
   <property name="minimum"><double>-45</double></property>
   <property name="maximum"><double>50</double></property>
  </widget>
  <widget class="HumidityGauge" name="humidity"/>
  <widget class="WindCompass" name="compass">
   <property name="direction"><double>4.5</double></property>
  </widget>
 </widget>
</ui>)";
    QBuffer buffer;
    buffer.setData(form);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    Panel_loader loader;
    std::unique_ptr<QWidget> root(loader.load(&buffer));
    ASSERT_NE(root, nullptr) << loader.errorString().toStdString();

    auto* t = root->findChild<Thermometer*>("thermometer");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Minimum(), -45.0);
    EXPECT_EQ(t->Maximum(), 50.0);
    auto* humidity = root->findChild<HumidityGauge*>("humidity");
    ASSERT_NE(humidity, nullptr);
    auto* compass = root->findChild<WindCompass*>("compass");
    ASSERT_NE(compass, nullptr);
    EXPECT_EQ(compass->Direction(), 4.5);
    for (QWidget* w : {static_cast<QWidget*>(t), static_cast<QWidget*>(humidity),
                       static_cast<QWidget*>(compass)})
        EXPECT_FALSE(w->toolTip().isEmpty()) << w->metaObject()->className();
}
