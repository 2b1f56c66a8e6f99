/*
 * Checks the stations table as a user meets it: row order, text and tints, the pages it opens, its
 * height in the main window, what a screen reader is told, and contrast in light and dark
 * palettes. The helpers write invented stations into the shared Conditions.MesoData, set No_rows
 * and call Update_meso_table(); the tests then read the QTableWidget back. The helpers fill
 * records from index 1, while Qt counts rows and columns from 0. The update sorts the records as
 * well as the table, so a station's index may differ after a feed.
 */
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QColor>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <memory>
#include <string>
#include <vector>

#include "app/ui/app_panels.h"
#include "app/ui/main_window.h"
#include "app/ui/views.h"
#include "base/config.h"
#include "base/contrast.h"
#include "calc/units.h"
#include "display/ui/meso_table.h"
#include "display/ui/net_controls.h"
#include "feed/records.h"
#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/panel_handles.h"
#include "platform/panels.h"
#include "shell_fixture.h"

namespace {

// What a parse leaves in one row: every reading present, US units.
void Put_station(int row, const char* id, float miles) {
    StationData& r = Conditions.MesoData[row];
    // Starts from a blank record, so nothing of the station that held this slot earlier survives.
    r = StationData();
    r.id = id;
    r.time_text = "10:15:00 AM";
    r.city = std::string("Place of ") + id;
    // The latitude tells rows apart: row 2 gives 33.75 + 0.02 = 33.77, which the street map
    // address below relies on. It follows the feed position, not the place after sorting.
    r.lat = 33.75f + static_cast<float>(row) / 100.0f;
    r.lon = -111.98f;
    // Most readings are held twice, as the shown value and as the value in US units. In US units
    // the two are equal, so both are set together.
    r.distance = r.distance_mi = miles;
    r.age_hours = 0.1f;
    r.temp = r.temp_f = 72.5f;
    r.dewpoint = r.dewpoint_f = 50.0f;
    r.humidity = r.humidity_pct = 45.0f;
    r.wind_dir_name = "WSW";
    r.wind = r.wind_mph = 10.0f;
    r.gust = r.gust_mph = 20.0f;
    r.baro = r.baro_in = 29.92f;
    r.rain_rate = r.rain_rate_in = 0.0f;
}

void Feed(const std::vector<std::pair<const char*, float>>& stations) {
    Conditions.No_rows = 0;
    // The increment comes first, so the first station lands in record 1 and No_rows ends as the
    // number of stations. An empty list leaves it at 0.
    for (const auto& [id, miles] : stations) Put_station(++Conditions.No_rows, id, miles);
    Update_meso_table();
    // Lets pending layout and paint events run before a test measures the table.
    QApplication::processEvents();
}

void Feed_many(int count) {
    Conditions.No_rows = 0;
    // Static, and sized before the loop, so the pointers handed to Put_station() stay valid
    // through the feed and after the function returns.
    static std::vector<std::string> ids;
    ids.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        ids[static_cast<std::size_t>(i)] = "KSTN" + std::to_string(i);
        // Scrambles the distances so that sorting has work to do. With 200 stations, 37 shares no
        // factor with the count, so each remainder from 0 to 199 occurs once: station 1 gets 37 /
        // 7 = 5.29 miles, station 6 gets 22 / 7 = 3.14.
        Put_station(++Conditions.No_rows, ids[static_cast<std::size_t>(i)].c_str(),
                    static_cast<float>((i * 37) % count) / 7.0f);
    }
    Update_meso_table();
    QApplication::processEvents();
}

// Starts the shell with the stations view open, collects web addresses instead of opening them,
// and fixes the date. Its helpers take rows and columns counted from 1.
class StationsTable : public Shell_test {
protected:
    void SetUp() override {
        Shell_test::SetUp();
        ASSERT_EQ(Start(), 0);
        Run_menu_command(View_net);
        Set_web_opener([this](const std::string& address) { opened.push_back(address); });
        // The history address of an airport contains this date, as 2009/3/5.
        Clock.Yyyy = 2009;
        Clock.Month = 3;
        Clock.Day = 5;
        table = qobject_cast<QTableWidget*>(Ctrl(Panels.PanelNet, net_panel::Table));
        ASSERT_NE(table, nullptr);
    }
    void TearDown() override {
        // The opener captured this fixture, so it must be removed before the fixture is destroyed,
        // or a later call would use a dangling pointer.
        Set_web_opener(nullptr);
        Shell_test::TearDown();
    }

    std::string Cell(int row, int column) const {
        // Converts from counting at 1 to Qt's counting at 0. A cell without an item yields a
        // marker text, so the comparison fails instead of crashing.
        const QTableWidgetItem* item = table->item(row - 1, column - 1);
        return item ? To_bytes(item->text()) : std::string("<none>");
    }
    QColor Tint(int row, int column) const {
        // The cell must exist, as the item is not checked for null. An item with no background set
        // would give black, the colour of a default QBrush, so an expected white is a colour
        // really stored.
        return table->item(row - 1, column - 1)->background().color();
    }
    void Double_click(int row, int column, Qt::MouseButton button = Qt::LeftButton) {
        // Mouse events of an item view arrive at its viewport, whose coordinates visualRect()
        // uses. Only the double-click event is sent, without the press and release that come
        // before it in real use.
        const QRect cell = table->visualRect(table->model()->index(row - 1, column - 1));
        QMouseEvent press(QEvent::MouseButtonDblClick, QPointF(cell.center()),
                          table->viewport()->mapToGlobal(QPointF(cell.center())), button, button,
                          Qt::NoModifier);
        QApplication::sendEvent(table->viewport(), &press);
    }

    QTableWidget* table = nullptr;
    std::vector<std::string> opened;
};

TEST_F(StationsTable, RowsAndRecordsNearestFirst) {
    Feed({{"FAR", 5.2f}, {"NEAR", 0.8f}, {"MID", 3.1f}});
    ASSERT_EQ(table->rowCount(), 3);
    const char* order[] = {"NEAR", "MID", "FAR"};
    const char* miles[] = {"0.80", "3.10", "5.20"};
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(Cell(row, 1), order[row - 1]);
        EXPECT_EQ(Cell(row, 4), miles[row - 1]);
        // The records are sorted along with the display, so record n goes on describing row n.
        EXPECT_EQ(Conditions.MesoData[row].id, order[row - 1]);
    }
    EXPECT_EQ(Cell(1, 3), "Place of NEAR");  // whole rows move, not just the distance

    // A station without coordinates goes last; a smaller feed leaves no old rows behind.
    Feed({{"NOWHERE", Missing_value}, {"B", 2.0f}});
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(Cell(1, 1), "B");
    EXPECT_EQ(Cell(2, 1), "NOWHERE");
    EXPECT_EQ(Cell(2, 4), "---");
    EXPECT_EQ(Conditions.MesoData[2].id, "NOWHERE");

    // With no stations the placeholder has to appear, and the next feed that has one must hide it
    // again.
    Feed({});
    EXPECT_EQ(table->rowCount(), 0);
    EXPECT_TRUE(Ctrl_visible(Panels.PanelNet, net_panel::Placeholder));
    Feed({{"A", 1.0f}});
    EXPECT_FALSE(Ctrl_visible(Panels.PanelNet, net_panel::Placeholder));
}

TEST_F(StationsTable, DistanceTintsAndMissingReadings) {
    Feed({{"NEAR", 15.0f}, {"FAR", 30.0f}});
    EXPECT_EQ(Tint(1, 4), QColor(255, 255, 255));
    EXPECT_EQ(Tint(2, 4), QColor(200, 200, 200));
    EXPECT_EQ(Tint(1, 5), QColor(255, 255, 200));  // 72.5 F: pale yellow

    // Edits the record directly instead of calling Feed(), because the gaps have to be in place
    // before the table is updated.
    Conditions.No_rows = 1;
    Put_station(1, "GAPS", 1.0f);
    StationData& r = Conditions.MesoData[1];
    for (float* f : {&r.temp, &r.temp_f, &r.dewpoint, &r.dewpoint_f, &r.wind, &r.wind_mph,
                     &r.baro, &r.baro_in, &r.rain_rate, &r.rain_rate_in})
        *f = Missing_value;
    // For humidity and gust, zero also counts as missing and has to show dashes.
    r.humidity = r.humidity_pct = 0.0f;
    r.gust = r.gust_mph = 0.0f;
    Update_meso_table();
    for (int col = 5; col <= 12; ++col) {
        // Column 8 is the wind direction, which still holds "WSW" from Put_station().
        if (col == 8) continue;
        EXPECT_EQ(Cell(1, col), "---") << "column " << col;
        EXPECT_EQ(Tint(1, col), QColor(255, 255, 255)) << "column " << col;  // a reused cell loses its old tint
    }
}

TEST_F(StationsTable, DoubleClickOpensHistoryAndStreetMapPages) {
    Config.Street_map_server = "http://maps.test";
    Feed({{"KPHL", 1.0f}, {"KAZCOPPE16", 2.0f}, {"ABC", 3.0f}});
    const std::string base = Config.Feed_server + "/";
    struct Case {
        int row, column;
        Qt::MouseButton button;
        std::string address;  // empty: nothing opens
    };
    // Of these three ids only KPHL leads to the dated airport page; the longer and the shorter one
    // both lead to the station page. Column 3 opens the map, while columns 2 and 5 and the right
    // button open nothing.
    const Case cases[] = {
        {1, 1, Qt::LeftButton,
         base + "history/airport/KPHL/2009/3/5/DailyHistory.html?FULLALMANAC=KPHL"},
        {2, 1, Qt::LeftButton, base + "weatherstation/WXDailyHistory.asp?ID=KAZCOPPE16"},
        {3, 1, Qt::LeftButton, base + "weatherstation/WXDailyHistory.asp?ID=ABC"},
        {2, 3, Qt::LeftButton,
         "http://maps.test/maps/map.adp?latlongtype=decimal&latitude=33.7700&longitude=-111.9800"},
        {1, 2, Qt::LeftButton, ""},
        {1, 5, Qt::LeftButton, ""},
        {1, 1, Qt::RightButton, ""},
    };
    for (const Case& c : cases) {
        opened.clear();
        Double_click(c.row, c.column, c.button);
        const std::vector<std::string> want =
            c.address.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.address};
        // Comparing the whole list also catches a page that opens twice.
        EXPECT_EQ(opened, want) << "row " << c.row << " column " << c.column;
    }

    // Enter on the current cell does what a double-click does.
    opened.clear();
    // Qt's own call counts from 0, so this is row 2, column 1 in the helpers' terms: station
    // KAZCOPPE16.
    table->setCurrentCell(1, 0);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(table, &enter);
    EXPECT_EQ(opened, std::vector<std::string>{base + "weatherstation/WXDailyHistory.asp?ID=KAZCOPPE16"});
}

TEST_F(StationsTable, ViewFitsTheWindowWithRoomForTheHeader) {
    auto* main = qobject_cast<QMainWindow*>(Panel_widget(Panels.PanelMenu));
    auto* scroll = qobject_cast<QScrollArea*>(main->centralWidget());
    ASSERT_NE(scroll, nullptr);
    QWidget* net = Panel_widget(Panels.PanelNet);
    QWidget* status = Panel_widget(Panels.PanelStatus);
    main->resize(795, 620);

    // A few stations: every row shows, the panel is no taller than they need.
    Feed({{"A", 1.0f}, {"B", 2.0f}, {"C", 3.0f}});
    // A maximum of 0 means there is nothing left to scroll.
    EXPECT_EQ(table->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(net->height(), Stations_table_height());
    EXPECT_LT(Stations_table_height(), 300);
    EXPECT_EQ(scroll->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    // The full 200: the table scrolls under its header; the view never
    // reaches the status strip and the window needs no scroll bar.
    Feed_many(Max_rows);
    EXPECT_GT(table->verticalScrollBar()->maximum(), 0);
    EXPECT_LE(net->geometry().bottom(), status->geometry().top());
    // The 150 pixels are the header allowance, so the full table must fit the 620 pixel window set
    // above. The resizes below use the same figure.
    EXPECT_LE(Stations_table_height() + 150, 620);
    EXPECT_EQ(scroll->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    // A window shorter than the table plus its header allowance scrolls.
    main->resize(795, Stations_table_height() + 149);
    QApplication::processEvents();
    EXPECT_EQ(scroll->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    main->resize(795, Stations_table_height() + 150);
    QApplication::processEvents();
    EXPECT_EQ(scroll->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

}  // namespace

namespace {

QString Cell_said(QAccessibleTableInterface* t, int row, int column) {
    // Indices here count from 0. The accessible name is compared because it may differ from the
    // text on screen.
    QAccessibleInterface* cell = t->cellAt(row, column);
    return cell ? cell->text(QAccessible::Name) : QStringLiteral("<no cell>");
}

QString Header_said(QAccessibleTableInterface* t, int column) {
    // Reaches the header through the cell in row 0, so the table must hold at least one station.
    QAccessibleInterface* cell = t->cellAt(0, column);
    if (!cell || !cell->tableCellInterface()) return QStringLiteral("<no cell>");
    const QList<QAccessibleInterface*> headers = cell->tableCellInterface()->columnHeaderCells();
    return headers.isEmpty() ? QStringLiteral("<no header>") : headers.first()->text(QAccessible::Name);
}

}  // namespace

// A screen reader reads the table by rows and columns, with each column's
// caption in words and its unit, and says what the dashes of a missing
// reading mean.
TEST_F(StationsTable, ScreenReadersMeetItsCaptionsAndCells) {
    Feed({{"NEAR", 0.8f}, {"NOWHERE", Missing_value}});
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(table);
    ASSERT_NE(iface, nullptr);
    QAccessibleTableInterface* t = iface->tableInterface();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->rowCount(), 2);
    EXPECT_EQ(t->columnCount(), 12);
    EXPECT_EQ(Cell_said(t, 0, 0), "NEAR");
    EXPECT_EQ(Cell_said(t, 0, 4), "72.5");
    EXPECT_EQ(Cell_said(t, 1, 3), "not reported");  // "---" on screen
    // Columns count from 0 here, so 4 is the temperature that Cell() reads as column 5.
    const struct {
        int column;
        const char* us;
        const char* metric;
    } captions[] = {
        {0, "Station", "Station"},
        {3, "Distance, miles", "Distance, km"},
        {4, "Temperature, \u00b0F", "Temperature, \u00b0C"},
        {7, "Wind from", "Wind from"},
        {8, "Wind speed, mph", "Wind speed, km/h"},
        {11, "Rain rate, in/h", "Rain rate, mm/h"},
    };
    for (const auto& c : captions) EXPECT_EQ(Header_said(t, c.column), QString::fromUtf8(c.us));
    // Choice 0 is the US unit throughout. Choice 1 gives km, °C and mm/h, but wind speed needs
    // choice 2 for km/h.
    Units.Conversions[Unit_distance] = Units.Conversions[Unit_temperature] = Units.Conversions[Unit_rain_rate] = 1;
    Units.Conversions[Unit_wind_speed] = 2;
    Feed({{"NEAR", 0.8f}});
    for (const auto& c : captions) EXPECT_EQ(Header_said(t, c.column), QString::fromUtf8(c.metric));
    // Units is shared by the whole program, so the US choices are put back. The caption checks
    // above do not end the test on failure, so this line is still reached after one.
    for (int& choice : Units.Conversions) choice = 0;
}

namespace {

// Stations whose readings sweep every tint each column can take.
void Feed_every_tint() {
    Conditions.No_rows = 0;
    static std::vector<std::string> ids;
    ids.resize(Max_rows);
    for (int i = 0; i < Max_rows; ++i) {
        // Dividing by one less than the count makes the last row exactly 1, so both ends of each
        // range are included.
        const float f = static_cast<float>(i) / (Max_rows - 1);  // 0 to 1
        ids[static_cast<std::size_t>(i)] = "T" + std::to_string(i);
        // Distances rise from 0 to 40 miles in feed order, so sorting leaves these rows where they
        // are.
        Put_station(++Conditions.No_rows, ids[static_cast<std::size_t>(i)].c_str(), 40.0f * f);
        StationData& r = Conditions.MesoData[Conditions.No_rows];
        r.age_hours = 1.0f * f;
        // Temperature climbs from -40 to 160 while dewpoint falls from 140 to -60, so one row
        // combines tints from different parts of the two ranges. Wind and gust run against each
        // other in the same way.
        r.temp = r.temp_f = -40.0f + 200.0f * f;
        r.dewpoint = r.dewpoint_f = 140.0f - 200.0f * f;
        // Runs from 1 to 111 and so avoids 0, which would show as a missing reading.
        r.humidity = r.humidity_pct = 1.0f + 110.0f * f;
        r.wind = r.wind_mph = 50.0f * f;
        r.gust = r.gust_mph = 60.0f * (1.0f - f);
        r.baro = r.baro_in = 28.0f + 4.0f * f;
        r.rain_rate = r.rain_rate_in = 0.3f * f;
    }
    Update_meso_table();
    QApplication::processEvents();
}

}  // namespace

// Every cell's text against its own background, tinted or not, in a light
// desktop palette and a dark one; also when the palette changes under a
// filled table.
TEST_F(StationsTable, EveryCellReadsInTheLightAndTheDarkPalette) {
    // The caller owns a style made by the factory, hence the unique_ptr. It serves only as the
    // source of a light palette and is not applied to the table.
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_NE(fusion, nullptr);
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::ButtonText, Qt::white);
    const struct {
        const char* name;
        QPalette palette;
    } palettes[] = {{"light", fusion->standardPalette()}, {"dark", dark}, {"light again", fusion->standardPalette()}};

    // Masks off the alpha byte, leaving plain red, green and blue for Contrast_ratio().
    const auto rgb = [](const QColor& c) { return static_cast<int>(c.rgb() & 0xFFFFFF); };
    // The ASSERT macros return from the enclosing function, so this lambda has to return void, and
    // a failure ends only this pass over the cells.
    const auto check_every_cell = [&](const char* palette) {
        int tinted = 0;
        for (int row = 0; row < table->rowCount(); ++row)
            for (int col = 0; col < table->columnCount(); ++col) {
                const QTableWidgetItem* item = table->item(row, col);
                ASSERT_NE(item, nullptr);
                // A cell without a brush of its own is drawn on the palette's Base colour, and
                // text without one uses the palette's Text colour, so those stand in for the
                // comparison.
                const bool tint = item->background().style() != Qt::NoBrush;
                const int back = rgb(tint ? item->background().color() : table->palette().color(QPalette::Base));
                const int text = rgb(item->foreground().style() != Qt::NoBrush ? item->foreground().color()
                                                                              : table->palette().color(QPalette::Text));
                tinted += tint;
                ASSERT_GE(Contrast_ratio(text, back), Readable_contrast)
                    << palette << " palette, row " << row << " column " << col << std::hex << " text "
                    << text << " on " << back;
            }
        // Guards against passing on a table that has lost all its tints.
        EXPECT_GT(tinted, 0) << palette;
    };
    Feed_every_tint();
    for (const auto& p : palettes) {
        // The first check runs before any new feed, so cells coloured for the previous palette
        // must already be readable in this one.
        table->setPalette(p.palette);  // the theme changes under the filled table
        check_every_cell(p.name);
        Feed_every_tint();  // and a feed arrives in it
        check_every_cell(p.name);
    }
}
