// The painted gauges and the readouts as assistive technology meets them:
// their names, their readings in the user's units, a name the form gave them,
// and the announcements of a new reading.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "base/missing.h"
#include "calc/units.h"
#include "display/ui/humidity_gauge.h"
#include "display/ui/reading_accessible.h"
#include "display/ui/readout.h"
#include "display/ui/thermometer.h"
#include "display/ui/wind_compass.h"

namespace {

// Asks through Qt's accessibility lookup, as a screen reader's request would arrive. A widget
// without an interface gives a marker text, so the comparison fails readably instead of
// dereferencing null.
QString Said(QWidget* w, QAccessible::Text t) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(t) : QStringLiteral("<no interface>");
}

// What the widgets announce while an instance lives, in order.
class Announcements {
public:
    // The listener captures nothing and finds its instance through the static pointer, so only one
    // instance may live at a time: a second would take over the first one's announcements.
    Announcements() {
        heard_ = this;
        Set_reading_listener([](QWidget* w, const QString& reading) {
            if (heard_) heard_->said_.push_back({w, reading});
        });
    }
    ~Announcements() {
        Set_reading_listener(nullptr);
        heard_ = nullptr;
    }
    std::vector<QString> Values_of(const QWidget* w) const {
        std::vector<QString> out;
        for (const auto& s : said_)
            if (s.first == w) out.push_back(s.second);
        return out;
    }

private:
    static inline Announcements* heard_ = nullptr;
    // The pointers are only compared, not followed, so an entry may outlive its widget.
    std::vector<std::pair<const QWidget*, QString>> said_;
};

// The unit choice is a global table shared by the whole test program. It is copied before each
// test and put back afterwards, so a test may change it freely.
class Reading_accessibility : public testing::Test {
protected:
    void SetUp() override { std::copy(std::begin(::Units.Conversions), std::end(::Units.Conversions), saved_); }
    void TearDown() override { std::copy(std::begin(saved_), std::end(saved_), ::Units.Conversions); }
    // This name hides the global one inside the class, hence the leading :: on each use of the
    // table. Entries are cleared first, so a metric call differs from a US one in temperature and
    // wind speed alone.
    static void Units(bool metric) {
        std::fill(std::begin(::Units.Conversions), std::end(::Units.Conversions), 0);
        if (metric) ::Units.Conversions[Unit_temperature] = 1, ::Units.Conversions[Unit_wind_speed] = 2;
    }

private:
    int saved_[Conversions_size] = {};
};

struct Gauge_case {
    const char* what;
    bool metric;
    // A function rather than a widget, because the table is filled before main() runs, when no
    // QApplication exists and a QWidget cannot be built.
    std::function<QWidget*()> make;  // a gauge set as the live panel sets it
    const char* name;
    const char* value;
};

// Direction counts eighths of a turn clockwise from north: 4.5 × 45° is 202.5°, read as SSW.
// Missing_value in an argument means that part has no reading.
QWidget* Compass(double direction, double speed, double gust) {
    auto* w = new WindCompass;
    w->setProperty("direction", direction);
    w->setProperty("value", speed);
    w->setProperty("gust", gust);
    return w;
}

// Works for any gauge whose reading is its "value" property; the caller owns the widget.
template <typename G>
QWidget* Set(double value) {
    auto* w = new G;
    w->setProperty("value", value);
    return w;
}

// The numbers are already in the chosen unit: the gauge adds the unit's name and converts nothing,
// so the metric thermometer is given 15.1, not 59.1. A humidity of 0 counts as a dead sensor,
// whereas a wind speed of 0 is a real reading, "Calm", even without a direction.
const Gauge_case Gauge_cases[] = {
    {"fresh thermometer", false, [] { return new Thermometer; }, "Temperature", "not reported"},
    {"thermometer", false, [] { return Set<Thermometer>(59.1); }, "Temperature", "59.1 °F"},
    {"thermometer", true, [] { return Set<Thermometer>(15.1); }, "Temperature", "15.1 °C"},
    {"thermometer, no reading", true, [] { return Set<Thermometer>(Missing_value); },
     "Temperature", "not reported"},
    {"humidity", false, [] { return Set<HumidityGauge>(86.0); }, "Humidity", "86 %"},
    {"humidity, dead sensor", true, [] { return Set<HumidityGauge>(0.0); }, "Humidity",
     "not reported"},
    {"wind", false, [] { return Compass(4.5, 15.0, 20.0); }, "Wind", "SSW 15 mph, gusts 20 mph"},
    {"wind", true, [] { return Compass(4.5, 24.0, 32.0); }, "Wind", "SSW 24 km/h, gusts 32 km/h"},
    {"wind, calm", true, [] { return Compass(Missing_value, 0.0, Missing_value); }, "Wind", "Calm"},
    {"wind, no reading", false, [] { return Compass(Missing_value, Missing_value, Missing_value); },
     "Wind", "not reported"},
    {"fresh compass", false, [] { return new WindCompass; }, "Wind", "not reported"},
    {"wind as text", false,
     [] {
         auto* w = new WindCompass;
         w->setProperty("direction", 2.0);
         // A speed given as text is read out as it stands, with no unit after it.
         w->setProperty("value", QStringLiteral("Variable"));
         return w;
     },
     "Wind", "E Variable"},
};

TEST_F(Reading_accessibility, GaugesAreNamedAndReadInTheChosenUnits) {
    for (const Gauge_case& c : Gauge_cases) {
        // Units are set before the gauge is made, so the choice already holds when its properties
        // are set.
        Units(c.metric);
        std::unique_ptr<QWidget> w(c.make());
        const QString where = QString::fromUtf8(c.what) + (c.metric ? " (metric)" : " (US)");
        EXPECT_EQ(Said(w.get(), QAccessible::Name), QString::fromUtf8(c.name)) << where.toStdString();
        EXPECT_EQ(Said(w.get(), QAccessible::Value), QString::fromUtf8(c.value)) << where.toStdString();
        // With no description from the form, the reading stands in for it.
        EXPECT_EQ(Said(w.get(), QAccessible::Description), QString::fromUtf8(c.value))
            << where.toStdString();
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w.get());
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), QAccessible::Indicator) << where.toStdString();
    }
}

// The reading follows the unit choice at the time it is read, as the gauge's
// scale does once the panel sets it.
TEST_F(Reading_accessibility, ReadingFollowsTheUnitChoice) {
    Units(false);
    // Nothing is set on the compass between the two reads, so a text stored when the speed was set
    // would fail the second. The 10 stays 10, as only the unit's name changes, and the missing
    // gust leaves out the gusts part.
    std::unique_ptr<QWidget> compass(Compass(0.0, 10.0, Missing_value));
    EXPECT_EQ(Said(compass.get(), QAccessible::Value), "N 10 mph");
    Units(true);
    EXPECT_EQ(Said(compass.get(), QAccessible::Value), "N 10 km/h");
}

// A name or description from the form replaces the gauge's own, but the value must still be the
// reading, or the user would lose it.
TEST_F(Reading_accessibility, NamesGivenByTheFormAreKept) {
    Units(false);
    Thermometer thermometer;
    thermometer.setAccessibleName(QStringLiteral("Outside temperature"));
    thermometer.setAccessibleDescription(QStringLiteral("At the station"));
    thermometer.setProperty("value", 50.0);
    EXPECT_EQ(Said(&thermometer, QAccessible::Name), "Outside temperature");
    EXPECT_EQ(Said(&thermometer, QAccessible::Description), "At the station");
    EXPECT_EQ(Said(&thermometer, QAccessible::Value), QString::fromUtf8("50.0 °F"));
}

TEST_F(Reading_accessibility, GaugesAnnounceANewReadingOnce) {
    Units(false);
    // Listening starts before the gauges exist, so the expected lists also show that building one
    // announces nothing.
    Announcements heard;
    Thermometer thermometer;
    HumidityGauge humidity;
    WindCompass wind;
    thermometer.setProperty("value", 61.0);
    thermometer.setProperty("value", 61.0);  // unchanged: nothing to say
    // Losing the reading is a change too and must be announced.
    thermometer.setProperty("value", Missing_value);
    humidity.setProperty("value", 40.0);
    // Each property that changes the text is announced separately, so the order here fixes the
    // expected list: direction alone gives "S, speed not reported", then the speed and then the
    // gust are added. The repeated gust leaves the text alone and adds nothing.
    wind.setProperty("direction", 4.0);
    wind.setProperty("value", 12.0);
    wind.setProperty("gust", 18.0);
    wind.setProperty("gust", 18.0);

    EXPECT_EQ(heard.Values_of(&thermometer),
              (std::vector<QString>{QString::fromUtf8("61.0 °F"), "not reported"}));
    EXPECT_EQ(heard.Values_of(&humidity), std::vector<QString>{"40 %"});
    EXPECT_EQ(heard.Values_of(&wind),
              (std::vector<QString>{"S, speed not reported", "S 12 mph", "S 12 mph, gusts 18 mph"}));
}

TEST_F(Reading_accessibility, ReadoutsAreNamedForTheirReadingAndAnnounceWhenDrawn) {
    Units(false);
    Readout dewpoint;
    // The object name is what the spoken name is looked up by; the dashes set next are a
    // placeholder and must be read as a missing reading.
    dewpoint.setObjectName(QStringLiteral("dewpoint"));
    dewpoint.setText(QStringLiteral("---"));
    EXPECT_EQ(Said(&dewpoint, QAccessible::Name), "Dew point");
    EXPECT_EQ(Said(&dewpoint, QAccessible::Value), "not reported");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&dewpoint)->role(), QAccessible::StaticText);

    Readout unknown;  // no name the program knows: its tooltip says what it is
    unknown.setToolTip(QStringLiteral("Visibility"));
    unknown.setText(QStringLiteral("10 miles"));
    EXPECT_EQ(Said(&unknown, QAccessible::Name), "Visibility");
    EXPECT_EQ(Said(&unknown, QAccessible::Value), "10 miles");

    // Listening begins after the first text is set but before anything is drawn, so an
    // announcement at the first drawing would be caught.
    Announcements heard;
    dewpoint.resize(80, 20);
    // grab() paints the widget without showing it, which matters because a readout announces when
    // drawn, not when its text is set.
    dewpoint.grab();  // first drawing: the text the form gave is not news
    dewpoint.setText(QString::fromUtf8("52 °F"));
    dewpoint.grab();
    dewpoint.grab();  // drawn again unchanged
    EXPECT_EQ(heard.Values_of(&dewpoint), std::vector<QString>{QString::fromUtf8("52 °F")});
}

}  // namespace
