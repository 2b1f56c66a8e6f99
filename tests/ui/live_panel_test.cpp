// The live panel filled from station records: readouts and their missing
// values, the feels-like choice, decimals, the title, the station selector and
// keeping the chosen station across feeds, sun and moon, the home command and
// the restored panel's thermometer scale.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPalette>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "app/download_rules.h"
#include "app/ui/views.h"
#include "base/config.h"
#include "base/data_dirs.h"
#include "base/program_clock.h"
#include "brand/ui/brand.h"
#include "feed/parameters.h"
#include "display/realtime_highlight.h"
#include "display/ui/live_controls.h"
#include "display/ui/live_panel.h"
#include "display/ui/painted_widgets.h"
#include "app/ui/home_feed.h"
#include "display/ui/readout.h"
#include "display/ui/station_list.h"
#include "display/ui/sun_moon_panel.h"
#include "feed/location.h"
#include "feed/records.h"
#include "links/print_feed.h"
#include "links/ui/links.h"
#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/panel_handles.h"
#include "platform/panel_state.h"
#include "platform/panels.h"

namespace lp = live_panel;

namespace {

// A station reporting every reading, received in US units and converted to
// the units in force (missing readings stay missing in both copies).
struct Received {
    // The defaults give a full set of readings, so a test changes just what it is about. 72.44 has
    // a second decimal so that rounding shows: the readout must say 72.4 while the thermometer
    // keeps 72.44. A rain rate of 0 is a dry gauge, not a missing reading.
    float temp_f = 72.44f, dewpoint_f = 55.6f, humidity = 45.0f, wind_mph = 5.0f,
          gust_mph = 12.0f, baro_in = 29.92f, rain_in = 0.0f, distance_mi = 1.0f;
};

// Fills both copies of each reading: the US value as received and the value from Conversion, which
// depends on Units.Conversions at the time of the call. Use_units therefore has to run before
// Station, or the converted copies stay in the earlier units.
StationData Station(const char* id, const Received& in = {}) {
    StationData r;
    r.id = id;
    r.city = "Springfield";
    r.neighborhood = "Oak Park";
    r.wind_dir_name = "NNW";
    r.wind_dir = 7.5f;
    r.time_text = "03:04:05 PM";
    r.date_text = "09/10/09";
    r.temp_f = in.temp_f, r.temp = Conversion(Param_temperature, in.temp_f);
    r.dewpoint_f = in.dewpoint_f, r.dewpoint = Conversion(Param_dewpoint, in.dewpoint_f);
    r.humidity_pct = in.humidity, r.humidity = Conversion(Param_humidity, in.humidity);
    r.wind_mph = in.wind_mph, r.wind = Conversion(Param_wind_speed, in.wind_mph);
    r.gust_mph = in.gust_mph, r.gust = Conversion(Param_wind_gust, in.gust_mph);
    r.baro_in = in.baro_in, r.baro = Conversion(Param_barometer, in.baro_in);
    r.rain_rate_in = in.rain_in, r.rain_rate = Conversion(Param_rain_rate, in.rain_in);
    r.distance_mi = in.distance_mi, r.distance = Conversion(Param_distance, in.distance_mi);
    return r;
}

// Conditions.MesoData is filled from row 1, so rows[0] lands in MesoData[1] and row numbers run
// from 1 to No_rows. Rows beyond the new count keep their old contents; No_rows alone says which
// ones belong to the feed.
void Set_feed(const std::vector<StationData>& rows) {
    Conditions.No_rows = static_cast<int>(rows.size());
    for (int i = 1; i <= Conditions.No_rows; ++i) Conditions.MesoData[i] = rows[i - 1];
}

// Clears the whole conversion table first, so that a unit chosen by an earlier case cannot linger
// in an entry not named here. The temperature rate takes the same unit as the temperature. Records
// built earlier are not converted again.
void Use_units(int temperature, int wind, int barometer, int rain, int distance) {
    for (int& c : Units.Conversions) c = 0;
    Units.Conversions[Unit_temperature] = Units.Conversions[Unit_temp_rate] = temperature;
    Units.Conversions[Unit_wind_speed] = wind;
    Units.Conversions[Unit_barometer] = barometer;
    Units.Conversions[Unit_rain_rate] = rain;
    Units.Conversions[Unit_distance] = distance;
}

// Gives each test freshly loaded menu and live panels, cleared records and its own data directory.
// The program keeps its settings, records and panel handles in globals, so whatever a test changes
// there has to be reset in SetUp or put back in TearDown.
class Live_panel : public testing::Test {
protected:
    // Runs once, before the first SetUp. The custom widget classes and the panel bundle have to be
    // registered by then, because SetUp loads panels that contain those widgets.
    static void SetUpTestSuite() {
        Register_painted_widgets();
        Register_readout_widget();
        ASSERT_TRUE(Register_panel_bundle(QStringLiteral(NIMBREL_PROGRAM_DIR "/menu.uir")));
    }

    void SetUp() override {
        // Records and highlighting are cleared before the panels are loaded, so neither a station
        // nor a remembered reading of the previous test can affect the first refresh.
        Reset_records();
        Reset_realtime_highlight();
        Use_units(0, 0, 0, 0, 0);
        Live_shown.No_rows_z1 = 0;
        Units.Time_format = 0;
        // Both settings are saved before anything overwrites them; TearDown writes these copies
        // back.
        saved_update_timer_ = Options.Update_timer;
        saved_feed_server_ = Config.Feed_server;
        // A non-zero interval keeps real-time highlighting off. The highlighting test sets 0
        // itself.
        Options.Update_timer = 15;
        data_ = std::make_unique<QTemporaryDir>();
        // The feed file is looked up under Dirs.Directory_data, so pointing that at a new
        // temporary directory keeps a feed saved by one test out of the next one.
        QDir(data_->path()).mkpath("data");
        Dirs.Directory_data = QDir(data_->path()).filePath("data").toStdString();
        // The menu panel is needed as well as the live one, because the title summarising the live
        // station is put on the menu panel's window.
        Panels.PanelMenu = LoadPanel(0, QStringLiteral("menu"));
        Panels.PanelLive = LoadPanel(0, QStringLiteral("live"));
        // Stops the setup here if the panel did not load, since Connect_live_panel and the tests
        // need its controls.
        ASSERT_GT(Panels.PanelLive, 0);
        Connect_live_panel();
    }

    void TearDown() override {
        Panels.PanelLive = DiscardPanel(Panels.PanelLive);
        Panels.PanelMenu = DiscardPanel(Panels.PanelMenu);
        Use_units(0, 0, 0, 0, 0);
        Options.Update_timer = saved_update_timer_;
        Config.Feed_server = saved_feed_server_;
        // Drops the opener a test may have installed. That callback refers to a vector local to
        // the test body, which is gone by now, so it must not stay registered.
        Set_web_opener(nullptr);
        Reset_records();
    }

    // Returns the control's text as the bytes the panel library hands out. The degree sign arrives
    // as the single byte B0, which is why expected texts spell it "\xB0" and not in UTF-8.
    static std::string Shown(const char* control) { return GetCtrlString(Panels.PanelLive,
                                                                         control); }

    // Chooses selector item `index` as the user would.
    static void Choose_station(int index) {
        auto* selector = qobject_cast<QComboBox*>(Ctrl(Panels.PanelLive, lp::Station_selector));
        ASSERT_NE(selector, nullptr);
        selector->setCurrentIndex(index);
        // QComboBox emits activated only for a choice made by the user, not for setCurrentIndex,
        // so it is emitted by hand to run the panel's handler. The index counts from 0: index 1
        // chooses row 2.
        emit selector->activated(index);
    }

    // The home feed as the last download saved it.
    static QString Saved_feed_path() {
        return QDir(QString::fromStdString(Dirs.Directory_data.str())).filePath("metar.txt");
    }
    static void Save_feed(const QByteArray& text) {
        QFile feed(Saved_feed_path());
        // WriteOnly truncates, so a second call replaces the earlier feed. The file is flushed and
        // closed when `feed` goes out of scope, before the caller has the program read it.
        ASSERT_TRUE(feed.open(QIODevice::WriteOnly));
        feed.write(text);
    }
    // A feed arrives: the selector is rebuilt, then the panel refreshed.
    static void Feed_arrives(const std::vector<StationData>& rows) {
        Set_feed(rows);
        Update_station_list();
        Update_live_display();
    }

    // Owned by the fixture object, which gtest creates anew for each test. The directory is
    // removed along with it, after TearDown has run.
    std::unique_ptr<QTemporaryDir> data_;
    int saved_update_timer_ = 0;
    std::string saved_feed_server_;
};

// -- The form ---------------------------------------------------------------

TEST_F(Live_panel, FormMakesTheProgramsOwnGaugesAndReadouts) {
    const struct {
        const char* control;
        const char* cls;
    } expected[] = {
        {lp::Thermometer, "Thermometer"},   {lp::Humidity_gauge, "HumidityGauge"},
        {lp::Wind_compass, "WindCompass"},  {lp::Temperature, "Readout"},
        {lp::Barometer, "Readout"},         {lp::Sunrise, "Readout"},
    };
    // The class name is read from the live object, so a form that fell back to a plain widget
    // fails here even if the control exists under the right name.
    for (const auto& e : expected)
        EXPECT_STREQ(Ctrl(Panels.PanelLive, e.control)->metaObject()->className(),
                     e.cls) << e.control;
    // Everything fits the view: no control reaches past the panel's edges.
    QWidget* panel = Panel_widget(Panels.PanelLive);
    for (QWidget* child : panel->findChildren<QWidget*>()) {
        // findChildren goes down to any depth, so it also returns the inner parts that Qt builds
        // inside a composite widget. Just the panel's children and grandchildren are checked.
        // Testing the parent first keeps the grandparent test for widgets nested more deeply.
        const bool placed_by_form =
            child->parentWidget() == panel || child->parentWidget()->parentWidget() == panel;
        if (!placed_by_form) continue;
        // A grandchild's position is relative to its own parent, so it is mapped to the panel's
        // coordinates before the rectangles are compared.
        const QRect on_panel(child->mapTo(panel, QPoint(0, 0)), child->size());
        EXPECT_TRUE(panel->rect().contains(on_panel)) << child->objectName().toStdString();
    }
}

// -- Readouts ---------------------------------------------------------------

TEST_F(Live_panel, ReadoutsShowDashesForEachKindOfMissingReading) {
    struct Case {
        const char* what;
        std::function<void(Received&)> change;
        const char* control;
        const char* shown;
    };
    // What counts as missing differs by reading: 0 is missing for humidity and gust, but is a dry
    // gauge for rain and "Calm" for wind, while rain is missing when negative. In the last case 90
    // F selects the heat index, which cannot be worked out without a humidity.
    const Case cases[] = {
        {"temperature not available", [](Received& r) { r.temp_f = Missing_value; },
         lp::Temperature, "---"},
        {"no temperature, no feels-like", [](Received& r) { r.temp_f = Missing_value; },
         lp::Feels_like, "---"},
        {"humidity 0", [](Received& r) { r.humidity = 0.0f; }, lp::Humidity, "---"},
        {"humidity not available", [](Received& r) { r.humidity = Missing_value; },
         lp::Humidity, "---"},
        {"dew point not available", [](Received& r) { r.dewpoint_f = Missing_value; },
         lp::Dewpoint, "---"},
        {"pressure not available", [](Received& r) { r.baro_in = Missing_value; },
         lp::Barometer, "---"},
        {"negative rain rate", [](Received& r) { r.rain_in = -0.01f; }, lp::Rain_rate, "---"},
        {"dry rain gauge is a reading", [](Received& r) { r.rain_in = 0.0f; }, lp::Rain_rate,
         "0.00 in/h"},
        {"wind not available", [](Received& r) { r.wind_mph = Missing_value; }, lp::Wind_speed,
         "---"},
        {"calm", [](Received& r) { r.wind_mph = 0.0f; }, lp::Wind_speed, "Calm"},
        {"gust of 0", [](Received& r) { r.gust_mph = 0.0f; }, lp::Gust, "---"},
        {"gust not available", [](Received& r) { r.gust_mph = Missing_value; }, lp::Gust, "---"},
        {"heat index needs the humidity",
         [](Received& r) {
             r.temp_f = 90.0f;
             r.humidity = Missing_value;
         },
         lp::Feels_like, "---"},
    };
    for (const Case& c : cases) {
        // Starting from the defaults for each case leaves the other readings present, so the
        // dashes can be traced to the one change made.
        Received in;
        c.change(in);
        Set_feed({Station("KXYZ12", in)});
        Conditions.Live_station_no = 1;
        Update_live_display();
        EXPECT_EQ(Shown(c.control), c.shown) << c.what;
    }
}

// The choice depends on the temperature in Fahrenheit even when Celsius is shown: 60 F displayed
// as 15 C is still a wind chill. The cases at 64 and 66 stand on either side of the limit.
TEST_F(Live_panel, FeelsLikeIsWindChillBelow65FElseHeatIndex) {
    struct Case {
        int temperature_unit;
        float temp_f, wind_mph, humidity;
        const char* caption;
        const char* shown;
    };
    // The Celsius case shows that rounding comes last: 58.4 F is 14.67 C and shows as 15, whereas
    // rounding to 58 F first would give 14.4 and show 14. "\xB0" and "F" are separate literals
    // because a hex escape would otherwise take the F as one more digit.
    const Case cases[] = {
        {0, 64.0f, 0.0f, 50.0f, "Wind Chill:", "64 \xB0" "F"},
        {0, 60.0f, 10.0f, 50.0f, "Wind Chill:", "58 \xB0" "F"},  // 58.4
        {1, 60.0f, 10.0f, 50.0f, "Wind Chill:", "15 \xB0" "C"},  // 14.7
        {0, 66.0f, 0.0f, 50.0f, "Heat Index:", "67 \xB0" "F"},   // 66.8
        {0, 95.0f, 0.0f, 0.0f, "Heat Index:", "95 \xB0" "F"},    // humidity 0 still counts
    };
    for (const Case& c : cases) {
        // Must come before Station, which converts the readings as it builds the record.
        Use_units(c.temperature_unit, 0, 0, 0, 0);
        Received in;
        in.temp_f = c.temp_f, in.wind_mph = c.wind_mph, in.humidity = c.humidity;
        Set_feed({Station("KXYZ12", in)});
        Update_live_display();
        EXPECT_EQ(Shown(lp::Feels_like_caption), c.caption) << c.temp_f;
        EXPECT_EQ(Shown(lp::Feels_like), c.shown) << c.temp_f;
    }
    // The value shown is kept in the record for the alarms and the CSV row.
    EXPECT_FLOAT_EQ(Conditions.MesoData[1].heat_index, 95.0f);
}

TEST_F(Live_panel, FeelsLikeCaptionStaysWhenThereIsNoTemperature) {
    // The first refresh, at 30 F, sets the wind chill caption. The second has no temperature to
    // choose by, so it must leave the caption as it was and not switch to the heat index.
    Received cold;
    cold.temp_f = 30.0f;
    Set_feed({Station("KXYZ12", cold)});
    Update_live_display();
    Received none;
    none.temp_f = Missing_value;
    Set_feed({Station("KXYZ12", none)});
    Update_live_display();
    EXPECT_EQ(Shown(lp::Feels_like_caption), "Wind Chill:");
}

TEST_F(Live_panel, DecimalsAndLabelsFollowTheUnits) {
    struct Case {
        int temperature, wind, barometer, rain;
        const char* temperature_text;
        const char* dewpoint_text;
        const char* baro_text;
        const char* wind_text;
        const char* rain_text;
    };
    // Decimals depend on the reading as well as the unit. 72.44 F is 22.47 C, shown as 22.5, while
    // the dew point of 55.6 F shows as 56 or, from 13.1 C, as 13. Rain keeps two decimals in
    // inches and none in millimetres: 0.25 in is 6.35 mm, shown as 6. Likewise 10 mph is 16.09
    // km/h, shown as 16.
    const Case cases[] = {
        {0, 0, 0, 0, "72.4 \xB0" "F", "56 \xB0" "F", "29.92 in", "10 mph", "0.25 in/h"},
        {1, 2, 2, 1, "22.5 \xB0" "C", "13 \xB0" "C", "1013 mb", "16 km/h", "6 mm/h"},
    };
    for (const Case& c : cases) {
        Use_units(c.temperature, c.wind, c.barometer, c.rain, 0);
        Received in;
        in.wind_mph = 10.0f, in.rain_in = 0.25f;
        Set_feed({Station("KXYZ12", in)});
        Update_live_display();
        EXPECT_EQ(Shown(lp::Temperature), c.temperature_text);
        EXPECT_EQ(Shown(lp::Dewpoint), c.dewpoint_text);
        EXPECT_EQ(Shown(lp::Barometer), c.baro_text);
        EXPECT_EQ(Shown(lp::Wind_speed), c.wind_text);
        EXPECT_EQ(Shown(lp::Rain_rate), c.rain_text);
    }
}

// What a screen reader hears of the gauges and readouts the feed filled:
// "<name>: <value>".
TEST_F(Live_panel, GaugesAndReadoutsAreReadAloudInTheChosenUnits) {
    // A control without an accessible interface yields a marker text, so the comparison fails with
    // a readable message instead of going through a null pointer. The text is UTF-8 here, unlike
    // what Shown returns.
    const auto said = [](const char* control) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(Ctrl(Panels.PanelLive,
                                                                                 control));
        if (!iface) return std::string("<no interface>");
        return (iface->text(QAccessible::Name) + ": " + iface->text(QAccessible::Value))
            .toUtf8()
            .toStdString();
    };
    struct Case {
        const char* what;
        int temperature, wind, barometer;
        void (*change)(Received&);
        std::vector<std::string> heard;  // thermometer, humidity, compass, dew point, barometer
    };
    // The spoken values follow the display's rounding: 5 mph is 8.05 km/h and is read as 8, and
    // gusts of 12 mph are 19.3 km/h, read as 19. When nothing is reported the direction is still
    // spoken, because Station sets it regardless of the wind speed. That case uses metric units,
    // so a missing reading also has to survive the conversion.
    const Case cases[] = {
        {"US units", 0, 0, 0, [](Received&) {},
         {"Temperature: 72.4 °F", "Humidity: 45 %", "Wind: NNW 5 mph, gusts 12 mph",
          "Dew point: 56 °F", "Barometer: 29.92 in"}},
        {"metric units", 1, 2, 3, [](Received&) {},
         {"Temperature: 22.5 °C", "Humidity: 45 %", "Wind: NNW 8 km/h, gusts 19 km/h",
          "Dew point: 13 °C", "Barometer: 1013 hPa"}},
        {"nothing reported", 1, 2, 3,
         [](Received& r) {
             r.temp_f = r.humidity = r.wind_mph = r.gust_mph = r.dewpoint_f = r.baro_in =
                 Missing_value;
         },
         {"Temperature: not reported", "Humidity: not reported", "Wind: NNW, speed not reported",
          "Dew point: not reported", "Barometer: not reported"}},
    };
    for (const Case& c : cases) {
        Use_units(c.temperature, c.wind, c.barometer, 0, 0);
        Received in;
        c.change(in);
        Set_feed({Station("KXYZ12", in)});
        Update_live_display();
        // Listed in the same order as Case::heard; the two vectors are compared element by
        // element.
        const std::vector<std::string> heard = {said(lp::Thermometer), said(lp::Humidity_gauge),
                                                said(lp::Wind_compass), said(lp::Dewpoint),
                                                said(lp::Barometer)};
        EXPECT_EQ(heard, c.heard) << c.what;
    }
}

TEST_F(Live_panel, GaugesLocationLinkAndObservationTime) {
    Shown_location.City = "Springfield";
    Shown_location.State = "IL";
    Shown_location.Ctry = "US";
    StationData r = Station("KXYZ12");
    // Station leaves url_text empty, so it is set here. The link button's visibility is tested
    // through this text alone; no address is given in this test.
    r.url_text = "Backyard station";
    Set_feed({r});
    Update_live_display();
    EXPECT_EQ(Shown(lp::Location), "Springfield, IL, US");
    EXPECT_EQ(Shown(lp::Observation_time), "Updated at: 03:04:05 PM 09/10/09");
    EXPECT_EQ(Shown(lp::Wind_direction), "NNW");
    EXPECT_EQ(Shown(lp::Station_link), "Backyard station");
    EXPECT_TRUE(Ctrl_visible(Panels.PanelLive, lp::Station_link_button));
    // 72.44 is stored as a float, so its double value is slightly off and needs a tolerance. 45
    // and 7.5 are exact in binary and can be compared directly.
    EXPECT_NEAR(Ctrl(Panels.PanelLive, lp::Thermometer)->property("value").toDouble(), 72.44, 1e-4);
    EXPECT_DOUBLE_EQ(Ctrl(Panels.PanelLive, lp::Humidity_gauge)->property("value").toDouble(),
                     45.0);
    EXPECT_DOUBLE_EQ(Ctrl(Panels.PanelLive, lp::Wind_compass)->property("direction").toDouble(),
                     7.5);

    Shown_location.City = "Reykjavik";
    // An empty state must drop out together with its comma, giving "Reykjavik, Iceland" and not
    // "Reykjavik, , Iceland".
    Shown_location.State.clear();
    Shown_location.Ctry = "Iceland";
    // From here on the record in the table is edited, not `r`: Set_feed copied it, so changes to
    // `r` would no longer reach the panel.
    Conditions.MesoData[1].url_text.clear();
    Update_live_display();
    EXPECT_EQ(Shown(lp::Location), "Reykjavik, Iceland");
    EXPECT_FALSE(Ctrl_visible(Panels.PanelLive, lp::Station_link_button));

    // An observation time that could not be read.
    Conditions.MesoData[1].time_text.clear();
    Conditions.MesoData[1].date_text.clear();
    Update_live_display();
    EXPECT_EQ(Shown(lp::Observation_time), "Updated at: ---");
}

TEST_F(Live_panel, WithoutAStationOfTheFeedTheReadingsAndTitleStay) {
    // Before the first feed, and after a feed without stations, the live row
    // holds nothing current: nothing is shown from it.
    Conditions.Live_station_no = 1;
    // Live_station_no 1 now lies beyond the last row, so the refresh has no current station. The
    // title has to remain the one the menu panel was loaded with.
    Conditions.No_rows = 0;
    Update_live_display();
    EXPECT_EQ(Shown(lp::Temperature), "---");
    EXPECT_EQ(Panel_widget(Panels.PanelMenu)->windowTitle(), "Nimbrel");
    EXPECT_EQ(Shown(lp::Sunrise), "---");
}

// -- Title ------------------------------------------------------------------

TEST_F(Live_panel, TitleSummarisesTheLiveStation) {
    struct Case {
        float temp_f, humidity, wind_mph;
        const char* title;
    };
    const Case cases[] = {
        {72.4f, 45.0f, 5.0f, "72\u00b0 45% NNW@5"},
        {Missing_value, Missing_value, Missing_value, "--\u00b0 --% NNW@--"},
        {-0.3f, 100.0f, 0.0f, "-0\u00b0 100% NNW@0"},
    };
    for (const Case& c : cases) {
        Received in;
        in.temp_f = c.temp_f, in.humidity = c.humidity, in.wind_mph = c.wind_mph;
        Set_feed({Station("KXYZ12", in)});
        Update_live_display();
        // The window title belongs to the menu panel although the summary is of the live station.
        EXPECT_EQ(Panel_widget(Panels.PanelMenu)->windowTitle(), QString::fromUtf8(c.title));
    }
}

// -- Station selector -------------------------------------------------------

TEST_F(Live_panel, SelectorLabelsInMilesAndKilometres) {
    struct Case {
        int distance_unit;
        float distance_mi;
        const char* city;
        const char* label;
        const char* city_afterwards;
    };
    // The distance is shown with two decimals in the chosen unit: 1.25 miles is 2.01 km. With no
    // city the neighborhood stands in for it, so the name appears twice in the label. A missing
    // distance is replaced by dashes but keeps its unit.
    const Case cases[] = {
        {0, 1.25f, "Springfield", "Springfield: Oak Park 1.25 miles (KXYZ12)", "Springfield"},
        {1, 1.25f, "Springfield", "Springfield: Oak Park 2.01 km (KXYZ12)", "Springfield"},
        {0, 1.25f, "", "Oak Park: Oak Park 1.25 miles (KXYZ12)", "Oak Park"},
        // A station without coordinates has no distance.
        {0, Missing_value, "Springfield", "Springfield: Oak Park --- miles (KXYZ12)", "Springfield"},
    };
    for (const Case& c : cases) {
        Use_units(0, 0, 0, 0, c.distance_unit);
        Received in;
        in.distance_mi = c.distance_mi;
        StationData r = Station("KXYZ12", in);
        r.city = c.city;
        Set_feed({r, Station("KABC")});
        Update_station_list();
        ASSERT_EQ(GetNumListItems(Panels.PanelLive, lp::Station_selector), 2);
        EXPECT_EQ(GetLabelFromIndex(Panels.PanelLive, lp::Station_selector, 0), c.label);
        // An item's value is its row number, not its index: index 1 carries 2. The second station
        // is in the feed so that the two can be told apart.
        EXPECT_EQ(GetValueFromIndex(Panels.PanelLive, lp::Station_selector, 1).toInt(), 2);
        // Update_station_list does more than build labels: it writes the substitute city back into
        // the record, where later readers find it.
        EXPECT_EQ(Conditions.MesoData[1].city, c.city_afterwards);
    }
    // Lowering the count is enough to empty the feed. The old records are still in the table, and
    // the rebuilt list must not offer them.
    Conditions.No_rows = 0;
    Update_station_list();
    EXPECT_EQ(GetNumListItems(Panels.PanelLive, lp::Station_selector), 0);
}

TEST_F(Live_panel, ChoosingAStationRefreshesEveryReadout) {
    // 80 F and 20 F lie on different sides of the feels-like limit, so the caption has to change
    // with the station as well as the temperature.
    Received warm, cold;
    warm.temp_f = 80.0f;
    cold.temp_f = 20.0f;
    Feed_arrives({Station("KAAA", warm), Station("KBBB", cold)});
    EXPECT_EQ(Shown(lp::Temperature), "80.0 \xB0" "F");
    Choose_station(1);
    EXPECT_EQ(Conditions.Live_station_no, 2);
    EXPECT_EQ(Conditions.Station_id, "KBBB");
    EXPECT_EQ(Shown(lp::Temperature), "20.0 \xB0" "F");
    EXPECT_EQ(Shown(lp::Station_id), "KBBB");
    EXPECT_EQ(Shown(lp::Feels_like_caption), "Wind Chill:");

    // An empty selector names no row: the live station stays.
    ClearListCtrl(Panels.PanelLive, lp::Station_selector);
    // Called directly, as no choice can be made in an empty list. It must leave both the row
    // number and the remembered identifier alone.
    Get_station_id();
    EXPECT_EQ(Conditions.Live_station_no, 2);
    EXPECT_EQ(Conditions.Station_id, "KBBB");
}

TEST_F(Live_panel, ChosenStationIsKeptByItsIdentifierWhenTheListChanges) {
    Received a, b, c, d;
    // Each station gets a temperature of its own, so the temperature shown proves which row the
    // panel was filled from.
    a.temp_f = 50.0f, b.temp_f = 60.0f, c.temp_f = 70.0f, d.temp_f = 40.0f;
    Feed_arrives({Station("KAAA", a), Station("KBBB", b), Station("KCCC", c)});
    Choose_station(1);
    ASSERT_EQ(Conditions.Station_id, "KBBB");

    // Same count, new order: still KBBB.
    Feed_arrives({Station("KBBB", b), Station("KCCC", c), Station("KAAA", a)});
    // KBBB moved from row 2 to row 1. Staying on row 2 would show KCCC with 70 degrees.
    EXPECT_EQ(Conditions.Live_station_no, 1);
    EXPECT_EQ(GetCtrlInt(Panels.PanelLive, lp::Station_selector), 1);
    EXPECT_EQ(Shown(lp::Temperature), "60.0 \xB0" "F");

    // More stations: still KBBB, wherever it now stands.
    Feed_arrives({Station("KDDD", d), Station("KAAA", a), Station("KCCC", c), Station("KBBB", b)});
    EXPECT_EQ(Conditions.Live_station_no, 4);
    EXPECT_EQ(Shown(lp::Temperature), "60.0 \xB0" "F");

    // Gone, fewer rows than the row shown: the nearest station.
    Feed_arrives({Station("KCCC", c), Station("KAAA", a)});
    // Row 4 was live and two rows are left. The choice falls back to row 1, not to the last row:
    // KCCC shows 70.0, where row 2 would have shown 50.0.
    EXPECT_EQ(Conditions.Live_station_no, 1);
    EXPECT_EQ(Shown(lp::Temperature), "70.0 \xB0" "F");
    EXPECT_EQ(Conditions.Station_id, "KBBB") << "the choice is remembered for when it comes back";

    // Back again.
    Feed_arrives({Station("KAAA", a), Station("KBBB", b)});
    // The remembered identifier finds KBBB again on row 2, although row 1 was live in between.
    EXPECT_EQ(Conditions.Live_station_no, 2);

    // A feed without stations changes nothing.
    Conditions.No_rows = 0;
    // Just the display is refreshed, without rebuilding the selector. The live row now exceeds the
    // row count, and neither it nor the identifier may be reset by that.
    Update_live_display();
    EXPECT_EQ(Conditions.Live_station_no, 2);
    EXPECT_EQ(Conditions.Station_id, "KBBB");
}

TEST_F(Live_panel, WithNothingChosenTheRowStaysAndAnEmptyIdentifierMatchesNothing) {
    Received a, b;
    a.temp_f = 50.0f, b.temp_f = 60.0f;
    // A row is live, but Station_id is empty because nothing was chosen. The first station's
    // identifier is empty too, so a plain comparison would match it and move the panel to row 1,
    // showing 50.0 instead of 60.0.
    Conditions.Live_station_no = 2;
    Feed_arrives({Station("", a), Station("KBBB", b)});
    EXPECT_EQ(Conditions.Live_station_no, 2) << "an empty Station_id is no station to look for";
    EXPECT_EQ(Shown(lp::Temperature), "60.0 \xB0" "F");
}

// -- Real-time highlighting -------------------------------------------------

TEST_F(Live_panel, InRealTimeModeAChangedReadingTurnsRedUntilItSettles) {
    // An update interval of 0 means real-time mode, in which changed readings are highlighted.
    Options.Update_timer = 0;
    // Taken before any feed has arrived, so this is the colour the control has when nothing is
    // highlighted.
    const QColor normal = Ctrl(Panels.PanelLive,
                               lp::Temperature)->palette().color(QPalette::WindowText);
    auto colour = [](const char* c) {
        return Ctrl(Panels.PanelLive, c)->palette().color(QPalette::WindowText);
    };
    Received in;
    // The first feed gives the values that later ones are compared with. The next raises the
    // temperature from 72.44 to 73.5 and leaves the humidity alone, so just one readout may turn
    // red.
    Feed_arrives({Station("KAAA", in), Station("KBBB", in)});
    in.temp_f = 73.5f;
    Feed_arrives({Station("KAAA", in), Station("KBBB", in)});
    EXPECT_EQ(colour(lp::Temperature), QColor(255, 0, 0));
    EXPECT_EQ(colour(lp::Humidity), normal);
    // The same values again: the reading has settled, and red must go back to the normal colour.
    Feed_arrives({Station("KAAA", in), Station("KBBB", in)});
    EXPECT_EQ(colour(lp::Temperature), normal);

    // Another station's first refresh shows no red.
    in.temp_f = 10.0f;
    // Written straight into the table without a refresh, so the new value is first seen when the
    // station is chosen. It differs from what was on display, but a change of station is not a
    // change of reading.
    Conditions.MesoData[2] = Station("KBBB", in);
    Choose_station(1);
    EXPECT_EQ(colour(lp::Temperature), normal);

    // With an update interval nothing is highlighted.
    Options.Update_timer = 15;
    // 10 to 90 degrees is a change at the same station, so the missing red can be put down to the
    // interval.
    in.temp_f = 90.0f;
    Conditions.MesoData[2] = Station("KBBB", in);
    Update_live_display();
    EXPECT_EQ(colour(lp::Temperature), normal);
}

// -- Almanac ----------------------------------------------------------------

TEST_F(Live_panel, AlmanacReadoutsAndTheUnitOfThePrecipitationTotals) {
    // The readouts are finished texts that Show_almanac puts on the panel as given. Just the unit
    // beside the precipitation totals is taken from the settings.
    Almanac_readouts a;
    a.average_high = "87 \xB0" "F";
    a.record_low_year = "1917";
    a.month_precip = "2.87";
    Show_almanac(a);
    EXPECT_EQ(Shown(lp::Average_high), "87 \xB0" "F");
    EXPECT_EQ(Shown(lp::Record_low_year), "1917");
    EXPECT_EQ(Shown(lp::Month_precip), "2.87");
    EXPECT_EQ(Shown(lp::Month_precip_unit), "in");
    // The unit of the totals follows the rain unit. It is written by Show_almanac, which therefore
    // has to run again after the change.
    Use_units(0, 0, 0, 1, 0);
    Show_almanac(a);
    EXPECT_EQ(Shown(lp::Year_precip_unit), "mm");
}

// -- Sun and moon, home command ---------------------------------------------

TEST_F(Live_panel, SunAndMoonAtTheLiveStation) {
    StationData r = Station("KPHL");
    // West longitude is negative, while the time zone counts hours behind UTC as positive. Sunrise
    // here is at about 10:38 UTC, and taking off 4 hours gives the expected 6:38.
    r.lat = 40.0f, r.lon = -75.0f, r.tz_hours = 4.0f;
    Set_feed({r});
    struct Case {
        int time_format;
        const char* sunrise;
        const char* sunset;
    };
    for (const Case& c : {Case{0, "6:38 AM", "7:19 PM"}, Case{1, "6:38", "19:19"}}) {
        Units.Time_format = c.time_format;
        // The month comes first: this is 10 September. The station row is only stored, not
        // displayed, beforehand, since the calculation takes the place from the record.
        Calc_sun_moon(9, 10, 2009);
        EXPECT_EQ(Shown(lp::Sunrise), c.sunrise);
        EXPECT_EQ(Shown(lp::Sunset), c.sunset);
    }
    // Just the form of the moon readouts is checked, a number of days and a percentage, not their
    // exact values.
    EXPECT_NE(Shown(lp::Moon_age).find(" day"), std::string::npos);
    EXPECT_EQ(Shown(lp::Illumination).back(), '%');
}

TEST_F(Live_panel, ReapplyingTheSettingsShowsTheHomeLocationAndTheLastFeedAgain) {
    // The home is given by city and state alone. The zip code and the international place are
    // cleared so that no value left over from elsewhere can be used as the home instead.
    Home.Local_city = "Springfield";
    Home.Local_state = "IL";
    Home.Local_zip.clear();
    Home.Local_international.clear();
    // A different place with the home flag off, so the checks below pass only if the command
    // itself brings the home location back.
    Shown_location.City = "Elsewhere";
    Shown_location.State = "ZZ";
    Shown_location.Home_flag = 0;
    // The feed must be on disk before the command runs. Its 61.3 degrees occurs nowhere else in
    // this test, so seeing it on the panel shows that the saved feed was read.
    Save_feed("City:Springfield\nState:IL\nRADREGION:c\nMETAR:\n"
              "StationID:KXYZ12\nTempF:61.3\nHumidity:40\n");

    Zone_callback(Panels.PanelLive, nullptr);

    EXPECT_EQ(Shown_location.Home_flag, 1);
    EXPECT_EQ(Shown_location.City, "Springfield");
    EXPECT_EQ(Shown_location.State, "IL");
    EXPECT_NE(Home.Metar_str.view().find("IL/Springfield.html"), std::string_view::npos);
    EXPECT_EQ(Shown(lp::Temperature), "61.3 \xB0" "F");
}

TEST_F(Live_panel, AnAnswerWithoutConditionsLeavesTheStationRows) {
    Feed_arrives({Station("KAAA"), Station("KBBB")});
    // Station blocks but no "METAR:" line: nothing here is shown.
    Save_feed("City:Springfield\nState:IL\nStationID:KZZZ1\nTempF:1.0\n"
              "StationID:KZZZ2\nTempF:2.0\n");
    // 0 means no conditions were read; a feed with a "METAR:" line gives 1.
    EXPECT_EQ(Process_metar_data(), 0);
    EXPECT_EQ(Conditions.No_rows, 2);
    // The rejected answer also has two stations, so the row count alone would not reveal an
    // overwrite. The identifiers do.
    EXPECT_EQ(Conditions.MesoData[1].id, "KAAA");
    EXPECT_EQ(Conditions.MesoData[2].id, "KBBB");
}

TEST_F(Live_panel, AnAnswerWithoutConditionsChangesNothingOfTheConditions) {
    Feed_arrives({Station("KAAA")});
    // Known values are placed in the records first. The answer carries 99 and Friday for the same
    // two fields, so anything kept from it would show.
    Conditions.ClimateData.average_high = 71.0f;
    Conditions.Fday[1] = "Monday";
    // The almanac and a forecast day are read before the feed turns out to
    // bring no "METAR:" line; none of it is kept.
    Save_feed("City:Springfield\nState:IL\nRADREGION:c\nAverageHigh:99\n"
              "FORECAST:\nDayFull:Friday\nStationID:KZZZ1\nTempF:1.0\n");
    EXPECT_EQ(Process_metar_data(), 0);
    EXPECT_EQ(Conditions.ClimateData.average_high, 71.0f);
    EXPECT_EQ(Conditions.Fday[1], "Monday");
    EXPECT_EQ(Conditions.MesoData[1].id, "KAAA");
}

// A place name the feed writes in Windows-1252 reads as the same text as one
// it writes in UTF-8: on the live panel, in the advisories address built from
// it (percent-encoded UTF-8) and in "--print-feed"'s JSON.
TEST_F(Live_panel, AFeedsPlaceNameReadsTheSameInAControlAnAddressAndJson) {
    struct Case {
        const char* city;     // the feed's bytes
        const char* shown;    // UTF-8
        const char* address;  // the city's part of the advisories address
    };
    // The Windows-1252 byte FC has to become the UTF-8 pair C3 BC. The second row already holds
    // that pair and must pass through unchanged, not be encoded a second time. In the address the
    // same bytes are percent-encoded and a space turns into an underscore.
    const Case cases[] = {
        {"Z\xFCrich", "Z\xC3\xBCrich", "/Z%C3%BCrich.html"},
        {"Z\xC3\xBCrich", "Z\xC3\xBCrich", "/Z%C3%BCrich.html"},
        {"S\xE3o Paulo", "S\xC3\xA3o Paulo", "/S%C3%A3o_Paulo.html"},
        {"Bras\xEDlia", "Bras\xC3\xADlia", "/Bras%C3%ADlia.html"},
    };
    const QString path = Saved_feed_path();
    for (const Case& c : cases) {
        // Clears the records between cases, so that the name found afterwards comes from this
        // case's feed.
        Reset_records();
        Save_feed(QByteArray("City:") + c.city + "\nState:ZH\nRADREGION:c\nMETAR:\n"
                  "StationID:KXYZ12\nTempF:61.3\nHumidity:40\n");

        EXPECT_EQ(Process_metar_data(), 1) << c.shown;  // conditions read
        // Read as a QString and not through Shown, so that text is compared with text and the
        // control's byte encoding plays no part.
        EXPECT_EQ(GetCtrlVal(Panels.PanelLive, lp::Location).toString(),
                  QString::fromUtf8(c.shown) + QStringLiteral(", ZH"));
        const std::string address = Warning_address();
        EXPECT_NE(address.find(std::string("/ZH") + c.address), std::string::npos) << address;

        const Printed_feed printed = Print_feed(path.toStdString(), Program_now());
        ASSERT_TRUE(printed.ok) << printed.error;
        EXPECT_NE(printed.json.find(std::string("\"city\": \"") + c.shown + "\""),
                  std::string::npos)
            << printed.json;
    }
}

// -- Web pages --------------------------------------------------------------

TEST_F(Live_panel, PageButtonsOpenTheHelpPageAndTheStationsOwnWebPage) {
    // Config is global; TearDown puts the saved server back.
    Config.Feed_server = "http://feeds.example";
    std::vector<std::string> opened;
    // Collects the addresses instead of opening a browser. The callback holds a reference to
    // `opened`, so it is valid just for the length of this test.
    Set_web_opener([&](const std::string& address) { opened.push_back(address); });
    // Invoking the slot on an object of the same thread runs it directly, so `opened` is filled
    // when the call returns.
    QMetaObject::invokeMethod(Ctrl(Panels.PanelLive, lp::International_help), "click");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], Brand_url_base() + "about/faq/international_cities.asp");

    struct Case {
        const char* url;
        bool opens;
    };
    for (const Case& c : {Case{"https://stations.example/KXYZ12", true},
                          Case{"file:///etc/passwd", false}, Case{"", false}}) {
        // Emptied first, since it still holds the help page or the address of the previous case.
        opened.clear();
        StationData r = Station("KXYZ12");
        r.url = c.url;
        // The link text is the same in the three cases, so whether a page opens is decided by the
        // address: https is passed on, while a file address or an empty one opens nothing.
        r.url_text = "Backyard station";
        Feed_arrives({r});
        QMetaObject::invokeMethod(Ctrl(Panels.PanelLive, lp::Station_link_button), "click");
        EXPECT_EQ(opened, c.opens ? std::vector<std::string>{c.url} : std::vector<std::string>{})
            << c.url;
    }
}

// -- Restoring the panel ----------------------------------------------------

TEST_F(Live_panel, RestoredPanelTakesItsStationAndTheThermometerFollowsTheUnit) {
    Set_feed({Station("KAAA"), Station("KBBB"), Station("KCCC")});
    Update_station_list();
    // Setting the value does not run the handler for a user's choice. It puts row 3 into the
    // control so that the saved panel state contains it.
    SetCtrlVal(Panels.PanelLive, lp::Station_selector, 3);
    ASSERT_EQ(SavePanelState(Panels.PanelLive, QString::fromStdString(Settings_file()), 6), 0);
    // Moves the selector away again, so that row 3 can come back only from the saved state.
    SetCtrlVal(Panels.PanelLive, lp::Station_selector, 1);

    struct Case {
        int temperature_unit;
        double minimum, maximum;
    };
    // The two scales are separate round ranges, not conversions of each other: -45 to 50 C would
    // be -49 to 122 F. Running both units in turn shows that the scale is set again on every
    // recall.
    for (const Case& c : {Case{1, -45.0, 50.0}, Case{0, -50.0, 120.0}}) {
        // The unit must be in force before the recall, which chooses the thermometer's scale by
        // it.
        Use_units(c.temperature_unit, 0, 0, 0, 0);
        EXPECT_EQ(Recall_live_panel(), 0);
        EXPECT_EQ(Conditions.Live_station_no, 3);
        EXPECT_EQ(Conditions.Station_id, "KCCC");
        QWidget* thermometer = Ctrl(Panels.PanelLive, lp::Thermometer);
        EXPECT_DOUBLE_EQ(thermometer->property("minimum").toDouble(), c.minimum);
        EXPECT_DOUBLE_EQ(thermometer->property("maximum").toDouble(), c.maximum);
    }
}

// -- Readout widget ---------------------------------------------------------

TEST(Readout_widget, DigitsTakeTheSameWidthInAFontWhoseDigitsDiffer) {
    // The test needs a font whose digits differ in width. If this one is not installed Qt
    // substitutes another, and the check below then skips the test when 1 and 8 turn out equally
    // wide.
    QFont font(QStringLiteral("D050000L"));
    font.setPixelSize(40);
    const QFontMetricsF fm(font);
    if (fm.horizontalAdvance(QLatin1Char('1')) == fm.horizontalAdvance(QLatin1Char('8')))
        GTEST_SKIP() << "no font with digits of different widths here";
    Readout readout;
    readout.setFont(font);
    // "11.1" and "88.8" must need the same room, so that a readout does not shift sideways as its
    // digits change.
    EXPECT_EQ(readout.Text_width(QStringLiteral("11.1 \u00b0F")),
              readout.Text_width(QStringLiteral("88.8 \u00b0F")));
    // Guards against a width that is simply constant: one more digit still has to take more room.
    EXPECT_GT(readout.Text_width(QStringLiteral("100.0")), readout.Text_width(QStringLiteral("99.9")));
}

}  // namespace
