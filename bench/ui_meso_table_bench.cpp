// Rebuilding the stations table with 200 stations, as after every home-feed
// parse: ordering the records by distance and writing every cell's text and
// tint. The budget is 20 ms of main-thread time.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "display/ui/meso_table.h"
#include "feed/records.h"
#include "platform/panel_handles.h"
#include "platform/panels.h"

namespace {

// Two feeds of the same 200 stations in feed order (not by distance), whose
// readings differ in every cell, so a rebuild from one to the other changes
// every text and tint.
StationData feeds[2][Max_rows + 1];

void Make_feeds() {
    for (int f = 0; f < 2; ++f)
        for (int i = 1; i <= Max_rows; ++i) {
            StationData& r = feeds[f][i];
            const float shift = static_cast<float>(f);
            r.id.format("KAZSTN%d", i);
            r.time_text.format("%02d:%02d:%02d PM", i % 12 + 1, (i + f) % 60, i % 60);
            r.city.format("Place number %d of the neighbourhood", i);
            r.wind_dir_name = f ? "WSW" : "NNE";
            r.distance = r.distance_mi = static_cast<float>((i * 73) % Max_rows) / 8.0f + shift;
            r.age_hours = static_cast<float>(i % 7) / 10.0f + shift;
            r.temp = r.temp_f = 40.0f + static_cast<float>(i % 60) + shift;
            r.dewpoint = r.dewpoint_f = 20.0f + static_cast<float>(i % 30) + shift;
            r.humidity = r.humidity_pct = 10.0f + static_cast<float>(i % 80) + shift;
            r.wind = r.wind_mph = static_cast<float>(i % 25) + shift;
            r.gust = r.gust_mph = static_cast<float>(i % 25) + 5.0f + shift;
            r.baro = r.baro_in = 29.5f + static_cast<float>(i % 10) / 10.0f + shift / 100.0f;
            r.rain_rate = r.rain_rate_in = static_cast<float>(i % 5) / 20.0f + shift / 100.0f;
        }
}

void Load_feed(int f) {
    Conditions.No_rows = Max_rows;
    for (int i = 1; i <= Max_rows; ++i) Conditions.MesoData[i] = feeds[f][i];
}

// Every cell changes at each rebuild.
void BM_Rebuild200_AllCellsChange(benchmark::State& state) {
    int f = 0;
    for (auto _ : state) {
        Load_feed(f);
        f = 1 - f;
        Update_meso_table();
    }
}
BENCHMARK(BM_Rebuild200_AllCellsChange)->Unit(benchmark::kMillisecond);

// A refresh that brings the same readings again.
void BM_Rebuild200_NothingChanges(benchmark::State& state) {
    for (auto _ : state) {
        Load_feed(0);
        Update_meso_table();
    }
}
BENCHMARK(BM_Rebuild200_NothingChanges)->Unit(benchmark::kMillisecond);

// The rebuild and the repaint of the shown view that follows it.
void BM_Rebuild200_AndPaint(benchmark::State& state) {
    QWidget* panel = Panel_widget(Panels.PanelNet);
    DisplayPanel(Panels.PanelNet);
    int f = 0;
    for (auto _ : state) {
        Load_feed(f);
        f = 1 - f;
        Update_meso_table();
        panel->repaint();
    }
    HidePanel(Panels.PanelNet);
}
BENCHMARK(BM_Rebuild200_AndPaint)->Unit(benchmark::kMillisecond);

QString Program_dir(const char* argv0) {
    if (const char* dir = std::getenv("NIMBREL_PROGRAM_DIR")) return QString::fromLocal8Bit(dir);
    // The bench programs sit in bench/ below the build directory.
    QDir dir = QFileInfo(QString::fromLocal8Bit(argv0)).absoluteDir();
    dir.cdUp();
    return dir.path();
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    if (!Register_panel_bundle(QDir(Program_dir(argv[0])).filePath("menu.uir"))) {
        std::fprintf(stderr, "menu.uir not found: build the program first or set NIMBREL_PROGRAM_DIR\n");
        return 1;
    }
    Panels.PanelNet = LoadPanel(0, QStringLiteral("net"));
    if (Panels.PanelNet < 1) return 1;
    Make_feeds();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
