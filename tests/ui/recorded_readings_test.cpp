// The recorded-readings view from its module: the plots of a generated week
// with gaps in each span, their accessible names, the table, the export; and
// the input the program hands it (stations, the user's units).
#include <gtest/gtest.h>

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLibrary>
#include <QLineSeries>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <memory>

#include "calc/units.h"
#include "feed/records.h"
#include "history/history_view_input.h"
#include "history/ui/recorded_readings.h"

namespace {

constexpr std::int64_t Now = 1718150400;  // 2024-06-12 00:00:00 UTC

// A week of 5-minute readings up to Now, the program off from 10 to 7 hours
// before Now, and half a year earlier one more week, for the year's plot.
std::vector<History_row> Generated_rows() {
    // Rows go in oldest first, the week half a year back before the recent one, so the rows
    // callback below hands out rows in time order and its front() is the earliest.
    std::vector<History_row> rows;
    auto add_week = [&rows](std::int64_t end) {
        // The end is exclusive: a week holds 7 * 24 * 12 = 2016 readings and the last one lies 300
        // seconds before end. The row counts in the tests rest on this.
        for (std::int64_t t = end - 7 * 86400; t < end; t += 300) {
            // Leaves out 3 * 12 = 36 readings, in the recent week only. The gap lies within the
            // last 24 hours, so even the shortest span has it.
            if (end == Now && t >= Now - 10 * 3600 && t < Now - 7 * 3600) continue;
            History_row r;
            r.station = "KPAQ";
            r.obs_time = t;
            // NaN stands for "not recorded". Columns not set below, such as humidity and rain
            // rate, keep it in every row, and the tests for empty cells and the empty rain plot
            // depend on that.
            r.value.fill(std::nan(""));
            r.value[Hist_temperature] = 50 + 10 * std::sin(t / 43200.0);
            r.value[Hist_dew_point] = 40;
            r.value[Hist_pressure] = 29.9;
            r.value[Hist_wind_speed] = 5;
            r.value[Hist_wind_gust] = 9;
            rows.push_back(r);
        }
    };
    add_week(Now - 180 * 86400);
    add_week(Now);
    return rows;
}

// Loads the view's module as a shared library and feeds it from all_ through the callbacks in in_.
// The callbacks count their calls, so a test can tell when the view fetched data as well as what
// it drew.
class Recorded_readings_view : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("NIMBREL_PROGRAM_DIR", NIMBREL_PROGRAM_DIR);
        library_ = std::make_unique<QLibrary>(QDir(NIMBREL_PROGRAM_DIR).filePath(History_view_module_file));
        // A fatal failure in SetUp keeps the test body from running, so no test calls make_ while
        // it is null.
        ASSERT_TRUE(library_->load()) << library_->errorString().toStdString();
        make_ = reinterpret_cast<History_view_make_fn>(library_->resolve(History_view_make_name));
        ASSERT_NE(make_, nullptr);
        all_ = Generated_rows();
        in_.stations = {{"KPAQ", "Live station: KPAQ"}, {"KSEA", "Favourite: KSEA"}};
        for (std::size_t c = 0; c < History_column_count; ++c) in_.units[c] = {"u", 1};
        in_.units[Hist_temperature] = {"\u00B0C", 1};
        // Only the temperature is converted: 50 F gives (50 - 32) * 5 / 9 = 10. The other columns
        // pass through, so their expected values are the generated ones.
        in_.convert = [](std::size_t column, double v) { return column == Hist_temperature ? (v - 32) * 5 / 9 : v; };
        in_.date_format = 1;
        in_.time_format = 1;
        in_.now = Now;
        // The range is half open: a reading at from is included, one at to is not. Callers that
        // want a reading at Now itself pass Now + 1.
        in_.rows = [this](const std::string& station, std::int64_t from, std::int64_t to) {
            ++rows_read_;
            std::vector<History_row> out;
            for (const History_row& r : all_)
                if (r.station == station && r.obs_time >= from && r.obs_time < to) out.push_back(r);
            return out;
        };
        // Hands over the station's rows of all times and leaves it to Group_rows to cut them to
        // the range and the bucket.
        in_.groups = [this](const std::string& station, std::int64_t from, std::int64_t to, std::int64_t bucket,
                            const std::vector<std::size_t>& columns) {
            ++groups_read_;
            std::vector<History_row> of_station;
            for (const History_row& r : all_)
                if (r.station == station) of_station.push_back(r);
            History_groups groups = Group_rows(of_station, from, to, bucket);
            // Blanks the columns that were not asked for, so a plot that uses a column missing
            // from its request comes out empty here instead of passing by luck.
            for (History_group& g : groups)
                for (std::size_t c = 0; c < History_column_count; ++c)
                    if (std::find(columns.begin(), columns.end(), c) == columns.end()) g.value[c] = {};
            return groups;
        };
        in_.message = [this](const std::string&, const std::string& text) { messages_.push_back(text); };
    }

    // The caller owns the view. Tests hold it in a local, so it is destroyed before in_ and the
    // counters its callbacks use. Changes to in_, such as span or choose_export_file, are made
    // before this call.
    std::unique_ptr<QWidget> Make() {
        return std::unique_ptr<QWidget>(static_cast<QWidget*>(make_(&in_, nullptr)));
    }

    // Matches the start of the name, and counts one series for each run between gaps. Lines and
    // areas are told apart by type, since a run on a long span has both.
    static int Count_series(QChartView* view, const QString& name, QAbstractSeries::SeriesType type) {
        int n = 0;
        for (QAbstractSeries* s : view->chart()->series())
            if (s->type() == type && s->name().startsWith(name)) ++n;
        return n;
    }

    std::unique_ptr<QLibrary> library_;
    History_view_make_fn make_ = nullptr;
    std::vector<History_row> all_;
    History_view_input in_;
    std::vector<std::string> messages_;
    // A test's own call of in_.rows counts here too, so a test that checks this number must not
    // call it directly.
    int rows_read_ = 0;
    int groups_read_ = 0;
};

TEST_F(Recorded_readings_view, EverySpanPlotsRunsBetweenGapsAndBandsForLongSpans) {
    const auto view = Make();
    view->show();
    auto* tabs = view->findChild<QTabWidget*>("plots");
    auto* span = view->findChild<QComboBox*>("span");
    ASSERT_TRUE(tabs && span);
    ASSERT_EQ(tabs->count(), 6);
    auto* temperature = qobject_cast<QChartView*>(tabs->widget(0));
    ASSERT_NE(temperature, nullptr);

    struct Case {
        int span;
        const char* name;
        // For the first three spans the two runs are the parts before and after the three-hour
        // gap. On the last 24 hours that is 14 hours and 7 hours of readings. For the year they
        // are the two weeks: had the short gap split the line there as well, the count would be 3.
        int runs;   // lines of the temperature between gaps
        bool bands;
    } cases[] = {
        {0, "last 24 hours", 2, false},
        {1, "last 7 days", 2, true},
        {2, "last 30 days", 2, true},
        {3, "last year", 2, true},  // the two weeks, half a year apart
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        span->setCurrentIndex(c.span);
        EXPECT_EQ(Count_series(temperature, "Temperature", QAbstractSeries::SeriesTypeLine), c.runs);
        // Each run has its own band, so the areas number the same as the lines, or none on the
        // 24-hour span.
        EXPECT_EQ(Count_series(temperature, "Temperature", QAbstractSeries::SeriesTypeArea), c.bands ? c.runs : 0);
        // Covers the five plots; the table is a tab too but is named separately.
        for (int t = 0; t < 5; ++t)
            EXPECT_EQ(tabs->widget(t)->accessibleName(),
                      tabs->tabText(t) + QStringLiteral(" plot, ") + QString::fromLatin1(c.name));
    }
    // The user's units: 40 F of dew point is 4.4 C on the axis's scale.
    span->setCurrentIndex(0);
    EXPECT_TRUE(temperature->accessibleDescription().contains(QStringLiteral("\u00B0C")))
        << temperature->accessibleDescription().toStdString();
    auto* rain = qobject_cast<QChartView*>(tabs->widget(4));
    EXPECT_TRUE(rain->chart()->series().isEmpty()) << "no rain rate was ever recorded";
    EXPECT_TRUE(rain->accessibleDescription().startsWith("No readings"));
}

TEST_F(Recorded_readings_view, TableListsTheSpansReadingsInTheUsersUnits) {
    const auto view = Make();
    auto* table = view->findChild<QTableView*>("table");
    ASSERT_NE(table, nullptr);
    EXPECT_FALSE(table->accessibleName().isEmpty());
    const QAbstractItemModel* model = table->model();
    // The default span is the last 24 hours: 288 readings less the 36 of the gap, 252 in all.
    EXPECT_EQ(model->rowCount(), 24 * 12 - 3 * 12);
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Temperature (\u00B0C)"));
    const History_row first = in_.rows("KPAQ", Now - 86400, Now + 1).front();
    // The expected text is made in local time, as fromSecsSinceEpoch gives it, so the test does
    // not depend on the machine's time zone being UTC.
    EXPECT_EQ(model->index(0, 0).data().toString(),
              QDateTime::fromSecsSinceEpoch(first.obs_time).toString("dd/MM/yy HH:mm"));
    EXPECT_EQ(model->index(0, 1).data().toString(),
              QString::number((first.value[Hist_temperature] - 32) * 5 / 9, 'f', 1));
    EXPECT_EQ(model->index(0, 3).data().toString(), QString()) << "humidity was never recorded";
    // The model fetched earlier is read again after the change, so the view has to refill the same
    // model and not replace it.
    view->findChild<QComboBox*>("station")->setCurrentIndex(1);
    EXPECT_EQ(model->rowCount(), 0) << "the favourite has no readings";
}

TEST_F(Recorded_readings_view, LongSpansReadTheirRowsOnlyForTheTableOrTheExport) {
    // Set before the view is made, so that the year is its first span and no shorter one is read
    // on the way.
    in_.span = 3;
    const auto view = Make();
    view->show();
    auto* tabs = view->findChild<QTabWidget*>("plots");
    auto* table = view->findChild<QTableView*>("table");
    ASSERT_TRUE(tabs && table);
    EXPECT_EQ(rows_read_, 0) << "the year is plotted from its groups";
    EXPECT_EQ(groups_read_, 1) << "of the plot shown only";
    auto* wind = qobject_cast<QChartView*>(tabs->widget(2));
    EXPECT_TRUE(wind->chart()->series().isEmpty());
    tabs->setCurrentWidget(wind);
    EXPECT_EQ(groups_read_, 2);
    EXPECT_EQ(Count_series(wind, "Gusts", QAbstractSeries::SeriesTypeArea), 2) << "drawn when first shown";
    // Wind speed is 5 and gusts are 9 in every row. The range spans both quantities and has the
    // one decimal set in in_.units.
    EXPECT_TRUE(wind->accessibleDescription().startsWith("From 5.0 to 9.0")) << wind->accessibleDescription().toStdString();
    tabs->setCurrentIndex(0);
    tabs->setCurrentWidget(wind);
    EXPECT_EQ(groups_read_, 2) << "drawn once a span";
    EXPECT_EQ(Count_series(qobject_cast<QChartView*>(tabs->widget(0)), "Temperature", QAbstractSeries::SeriesTypeArea), 2);
    // Two weeks of 2016 readings less the gap's 36 make 3996. The summary tells this number before
    // the table has been opened.
    EXPECT_TRUE(view->findChild<QLabel*>("summary")->text().startsWith(QString::number(2 * 7 * 24 * 12 - 3 * 12)))
        << view->findChild<QLabel*>("summary")->text().toStdString();
    tabs->setCurrentWidget(table);
    EXPECT_EQ(rows_read_, 1);
    EXPECT_EQ(table->model()->rowCount(), 2 * 7 * 24 * 12 - 3 * 12);
    tabs->setCurrentIndex(0);
    tabs->setCurrentWidget(table);
    EXPECT_EQ(rows_read_, 1) << "read once a span";
    // A span chosen with the table shown lists its rows at once.
    view->findChild<QComboBox*>("span")->setCurrentIndex(2);
    EXPECT_EQ(rows_read_, 2);
    // The 30 days leave out the older week, which ended 180 days ago: 2016 - 36 = 1980.
    EXPECT_EQ(table->model()->rowCount(), 7 * 24 * 12 - 3 * 12);
}

TEST_F(Recorded_readings_view, ExportWritesTheShownSpanWholeOrTellsWhy) {
    QTemporaryDir dir;
    std::string chosen = QDir(dir.path()).filePath("week.csv").toStdString();
    std::string suggested;
    // Captures chosen by reference, so the later assignment sends the second export to another
    // path without making a new view.
    in_.choose_export_file = [&](const std::string& name) {
        suggested = name;
        return chosen;
    };
    const auto view = Make();
    view->findChild<QComboBox*>("span")->setCurrentIndex(1);
    QMetaObject::invokeMethod(view->findChild<QObject*>("export"), "click");
    EXPECT_EQ(suggested, "nimbrel-KPAQ-7d.csv");
    QFile f(QString::fromStdString(chosen));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Compares every byte with the CSV of the same seven days, so a cut-off or differently ordered
    // file fails.
    EXPECT_EQ(f.readAll().toStdString(), History_csv(in_.rows("KPAQ", Now - 7 * 86400, Now + 1)));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"week.csv"}) << "no temporary file left";
    EXPECT_TRUE(messages_.empty());

    // The folder does not exist, so the file cannot be created. The user must get exactly one
    // message, as the successful export gave none.
    chosen = QDir(dir.path()).filePath("no/such/folder/week.csv").toStdString();
    QMetaObject::invokeMethod(view->findChild<QObject*>("export"), "click");
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_NE(messages_[0].find("could not be saved"), std::string::npos) << messages_[0];
}

TEST(Recorded_readings_input, NamesTheLiveStationAndFavouritesOnceInTheUsersUnits) {
    // The input is built from global records. They are copied here and put back at the end, so
    // that later tests find them as they were.
    const Conditions_record saved = Conditions;
    const Unit_settings saved_units = Units;
    Note_home_station(StationData{});  // no home station noted yet
    Conditions.No_rows = 2;
    Conditions.Live_station_no = 2;
    Conditions.MesoData[2].id = "KPAQ";
    Conditions.MesoData[2].neighborhood = "Harbour";
    Conditions.FavData[1].id = "KSEA";
    Conditions.FavData[2].id = "KPAQ";  // the live station again
    // Empties the remaining slots; an empty id must give no entry. With KPAQ dropped as a repeat,
    // two stations are left.
    for (int slot = 3; slot <= Max_favourites; ++slot) Conditions.FavData[slot].id = "";
    Units.Conversions[Unit_temperature] = 1;
    const History_view_input in = Recorded_readings_input();
    ASSERT_EQ(in.stations.size(), 2u);
    EXPECT_EQ(in.stations[0].id, "KPAQ");
    EXPECT_EQ(in.stations[0].label, "Live station: KPAQ (Harbour)");
    EXPECT_EQ(in.stations[1].id, "KSEA");
    EXPECT_EQ(in.units[Hist_temperature].label, "\u00B0C") << "the unit table's text as UTF-8";
    EXPECT_NEAR(in.convert(Hist_temperature, 212), 100, 1e-3);
    EXPECT_EQ(in.units[Hist_temperature].decimals, 1) << "the tenth the live panel shows";
    EXPECT_NEAR(in.convert(Hist_humidity, 55), 55, 1e-6);
    // One eighth of the circle is 45 degrees, so 2.5 * 45 = 112.5.
    EXPECT_NEAR(in.convert(Hist_wind_direction, 2.5), 112.5, 1e-6) << "eighths shown in degrees";
    Conditions = saved;
    Units = saved_units;
}

// The home's station stays first in the choice while another place is shown;
// while the home is shown it is the live station, offered once.
TEST(Recorded_readings_input, OffersTheHomesStationFirstWhileAnotherPlaceIsShown) {
    const Conditions_record saved = Conditions;
    Conditions.No_rows = 2;
    Conditions.Live_station_no = 2;
    // Starts from a blank record so the station has no neighbourhood, and its label must then come
    // without brackets.
    Conditions.MesoData[1] = StationData{};
    Conditions.MesoData[1].id = "KXYZ";
    Conditions.MesoData[2].id = "KPAQ";
    Conditions.MesoData[2].neighborhood = "Harbour";
    Conditions.FavData[1].id = "KSEA";
    for (int slot = 2; slot <= Max_favourites; ++slot) Conditions.FavData[slot].id = "";
    Note_home_station(Conditions.MesoData[2]);
    // Builds the input anew on each call, so every check sees the records as they stand at that
    // moment.
    auto labels = [] {
        std::vector<std::string> got;
        for (const History_view_station& s : Recorded_readings_input().stations) got.push_back(s.label);
        return got;
    };
    EXPECT_EQ(labels(), (std::vector<std::string>{"Home: KPAQ (Harbour)", "Favourite: KSEA"}));
    Conditions.Live_station_no = 1;  // another place shown
    EXPECT_EQ(labels(), (std::vector<std::string>{"Home: KPAQ (Harbour)", "Live station: KXYZ", "Favourite: KSEA"}));
    Note_home_station(StationData{});
    EXPECT_EQ(labels(), (std::vector<std::string>{"Live station: KXYZ", "Favourite: KSEA"}));
    Conditions = saved;
}

}  // namespace
