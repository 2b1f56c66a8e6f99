// The tray's temperature phase on every three-second tick: drawing the 32 x 32
// canvas, mapping it to the 16-colour palette and writing the 766-byte
// temp.ico through a temporary file. The budget for a whole tray tick is 2 ms.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <string>

#include "tray/temperature_icon.h"
#include "tray/ui/temperature_picture.h"

namespace {

void BM_TemperaturePhase(benchmark::State& state) {
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("icons/temp.ico")).toStdString();
    float temp = 50.0f;
    for (auto _ : state) {
        temp = temp > 100.0f ? -10.0f : temp + 7.0f;  // a new text and band each time
        const Temperature_look look = Temperature_icon_look(temp, temp);
        if (!Save_temperature_icon(look, path)) state.SkipWithError("the icon was not written");
    }
}
BENCHMARK(BM_TemperaturePhase)->Unit(benchmark::kMicrosecond);

// The tray's own picture at every size, drawn when the temperature changes.
void BM_TrayPictureAllSizes(benchmark::State& state) {
    float temp = 50.0f;
    for (auto _ : state) {
        temp = temp > 100.0f ? -10.0f : temp + 7.0f;
        benchmark::DoNotOptimize(Temperature_tray_icon(Temperature_icon_look(temp, temp)));
    }
}
BENCHMARK(BM_TrayPictureAllSizes)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
