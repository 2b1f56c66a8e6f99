#include "history/ui/recorded_readings.h"

#include <QLibrary>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "base/data_dirs.h"
#include "base/popups.h"
#include "base/program_clock.h"
#include "calc/units.h"
#include "feed/records.h"
#include "history/ui/history_store.h"
#include "platform/desktop.h"
#include "platform/panel_handles.h"
#include "platform/panels.h"

namespace {

// Windows-1252 texts of the unit tables as UTF-8.
std::string Utf8(const char* text) { return QString::fromLatin1(text).toStdString(); }

std::string Station_label(const char* what, const StationData& s) {
    std::string label = std::string(what) + ": " + std::string(s.id.view());
    const std::string_view place = !s.neighborhood.view().empty() ? s.neighborhood.view() : s.city.view();
    if (!place.empty()) label += " (" + Utf8(std::string(place).c_str()) + ")";
    return label;
}

// Loaded once, when the view first opens; null when it cannot be.
History_view_make_fn View_module() {
    static History_view_make_fn make = [] {
        for (const std::string& path : Program_module_paths(History_view_module_file)) {
            QLibrary library(QString::fromStdString(path));
            if (!library.load()) continue;
            if (auto f = reinterpret_cast<History_view_make_fn>(library.resolve(History_view_make_name))) return f;
            library.unload();
        }
        return History_view_make_fn(nullptr);
    }();
    return make;
}

// The home's station, as its id and label.
History_view_station& Home_station() {
    static History_view_station home;
    return home;
}

QPointer<QWidget>& Open_window() {
    static QPointer<QWidget> window;
    return window;
}

bool Usable_station_id(std::string_view id) { return !id.empty() && id != "----"; }

}  // namespace

void Note_home_station(const StationData& live) {
    Home_station() = {};
    if (Usable_station_id(live.id.view())) Home_station() = {std::string(live.id.view()), Station_label("Home", live)};
}

History_view_input Recorded_readings_input() {
    History_view_input in;
    auto known = [&in](const std::string& id) {
        for (const History_view_station& s : in.stations)
            if (s.id == id) return true;
        return false;
    };
    auto add = [&](const char* what, const StationData& s) {
        const std::string id(s.id.view());
        if (Usable_station_id(id) && !known(id)) in.stations.push_back({id, Station_label(what, s)});
    };
    if (!Home_station().id.empty()) in.stations.push_back(Home_station());
    if (Conditions.Live_station_no >= 1 && Conditions.Live_station_no <= Conditions.No_rows) add("Live station", Conditions.MesoData[Conditions.Live_station_no]);
    for (int slot = 1; slot <= Max_favourites; ++slot) add("Favourite", Conditions.FavData[slot]);
    for (std::size_t c = 0; c < History_column_count; ++c) {
        const int row = History_columns[c].param_row;
        in.units[c].label = Utf8(Unit_label(row));
        // Temperatures with the tenth the live panel shows them with.
        in.units[c].decimals = Unit_prec(row) + (Unit_type(row) == Unit_temperature ? 1 : 0);
    }
    in.convert = [](std::size_t column, double received) {
        const int row = History_columns[column].param_row;
        // The wind direction is kept as received, in eighths of a circle, and
        // shown in degrees like its unit says.
        if (row == Param_wind_direction) return received * 45.0;
        return static_cast<double>(Conversion(row, static_cast<float>(received)));
    };
    in.date_format = Units.Date_format;
    in.time_format = Units.Time_format;
    in.now = Program_now();
    in.rows = [](const std::string& station, std::int64_t from, std::int64_t to) {
        return Program_history().Rows(station, from, to);
    };
    in.groups = [](const std::string& station, std::int64_t from, std::int64_t to, std::int64_t bucket,
                   const std::vector<std::size_t>& columns) {
        return Program_history().Groups(station, from, to, bucket, columns);
    };
    in.choose_export_file = [](const std::string& suggested) {
        return FileSelectPopup("Export Recorded Readings", Join_path(Dirs.Directory_csv.str(), suggested),
                               "CSV files (*.csv)", true);
    };
    in.message = [](const std::string& title, const std::string& text) { MessagePopup(title, text); };
    return in;
}

bool Open_recorded_readings() {
    const History_view_make_fn make = View_module();
    if (make == nullptr) {
        MessagePopup("Recorded Readings", "The recorded readings view (" + std::string(History_view_module_file) +
                                              ") could not be loaded.");
        return false;
    }
    QPointer<QWidget>& window = Open_window();
    if (window) delete window.data();
    const History_view_input in = Recorded_readings_input();
    window = static_cast<QWidget*>(make(&in, Panel_widget(Panels.PanelMenu)));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    window->raise();
    window->activateWindow();
    return true;
}
