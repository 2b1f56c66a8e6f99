// The reading history's figures: keeping one observation in a file that
// holds a year of the home and eight favourites (budget 1 ms on the main
// thread), opening the recorded-readings view to its first drawn plot on 30
// days and on a year of 5-minute readings (budget 100 ms), and the file's size
// for that year (printed once).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <QWidget>
#include <cmath>
#include <cstdio>
#include <memory>

#include "history/history_view_input.h"
#include "history/ui/history_store.h"

namespace {

constexpr std::int64_t Now = 1718150400;
constexpr std::int64_t Year = 365 * 86400;
constexpr int Stations = 9;  // the home and eight favourites

std::string Station(int s) { return "KST" + std::to_string(s); }

History_row Reading(int s, std::int64_t t) {
    History_row r;
    r.station = Station(s);
    r.obs_time = t;
    const double phase = static_cast<double>(t) / 43200.0 + s;
    r.value = {55 + 15 * std::sin(phase), 45 + 5 * std::sin(phase / 3), 60 + 20 * std::cos(phase),
               static_cast<double>((t / 300) % 16) / 2, 8 + 4 * std::sin(phase * 2), 14 + 6 * std::sin(phase * 2),
               29.92 + 0.3 * std::sin(phase / 7), std::fmax(0, 0.2 * std::sin(phase / 5))};
    return r;
}

// A year of 5-minute readings of every station, written in one transaction
// beside the store (which made the file and its table).
struct Year_file {
    QTemporaryDir dir;
    QString path = dir.filePath("history.sqlite");
    Year_file() {
        { History_store(path).Keep(Reading(0, Now - Year - 600), Now); }
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fill");
            db.setDatabaseName(path);
            db.open();
            db.transaction();
            QSqlQuery q(db);
            q.prepare("INSERT INTO observations VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
            for (int s = 0; s < Stations; ++s)
                for (std::int64_t t = Now - Year; t < Now; t += 300) {
                    const History_row r = Reading(s, t);
                    q.bindValue(0, QString::fromStdString(r.station));
                    q.bindValue(1, static_cast<qlonglong>(t));
                    for (std::size_t c = 0; c < History_column_count; ++c) q.bindValue(static_cast<int>(c) + 2, r.value[c]);
                    q.exec();
                }
            db.commit();
            q.exec("PRAGMA wal_checkpoint(TRUNCATE)");
        }
        QSqlDatabase::removeDatabase("fill");
    }
};

Year_file& File() {
    static Year_file file;
    return file;
}

void BM_KeepOneObservation(benchmark::State& state) {
    History_store store(File().path);
    std::int64_t t = Now;
    store.Keep(Reading(0, t++), Now);  // opened before timing
    for (auto _ : state) {
        const std::string note = store.Keep(Reading(1, t++), Now);
        if (!note.empty()) state.SkipWithError(note.c_str());
    }
}
BENCHMARK(BM_KeepOneObservation)->Unit(benchmark::kMicrosecond);

History_view_make_fn View_module() {
    static QLibrary library(QDir(NIMBREL_PROGRAM_DIR).filePath(History_view_module_file));
    static auto make = reinterpret_cast<History_view_make_fn>(library.load() ? library.resolve(History_view_make_name) : nullptr);
    return make;
}

// From asking for the window to its first plot drawn: reading the span's
// groups from the file, making the plots and painting the window once.
void BM_OpenViewToFirstPlot(benchmark::State& state) {
    const History_view_make_fn make = View_module();
    if (!make) {
        state.SkipWithError("the view's module did not load");
        return;
    }
    History_store store(File().path);
    store.Rows(Station(0), Now, Now);  // opened before timing, as the program's is
    History_view_input in;
    in.stations = {{Station(0), "Home"}};
    for (auto& u : in.units) u = {"u", 1};
    in.convert = [](std::size_t, double v) { return v; };
    in.now = Now;
    in.rows = [&store](const std::string& s, std::int64_t from, std::int64_t to) { return store.Rows(s, from, to); };
    in.groups = [&store](const std::string& s, std::int64_t from, std::int64_t to, std::int64_t bucket,
                         const std::vector<std::size_t>& columns) { return store.Groups(s, from, to, bucket, columns); };
    const int span = static_cast<int>(state.range(0));
    in.span = span;
    std::size_t rows = 0;
    for (auto _ : state) {
        std::unique_ptr<QWidget> view(static_cast<QWidget*>(make(&in, nullptr)));
        view->show();
        benchmark::DoNotOptimize(view->grab());
    }
    rows = store.Rows(Station(0), Now - (span == 3 ? Year : 30 * 86400), Now + 1).size();
    state.counters["rows"] = static_cast<double>(rows);
}
// 2: 30 days (8,640 rows); 3: the year (105,120 rows).
// Reading the span's rows from the file (what the table and the export ask
// for).
void BM_ReadSpan(benchmark::State& state) {
    History_store store(File().path);
    store.Rows(Station(0), Now, Now);  // opened before timing, as the program's is
    const std::int64_t length = state.range(0) == 3 ? Year : 30 * 86400;
    for (auto _ : state) benchmark::DoNotOptimize(store.Rows(Station(0), Now - length, Now + 1));
}
BENCHMARK(BM_ReadSpan)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(5);

// The part of opening the view that reads the span: the hourly (30 days) or
// daily (a year) groups of the first plot's readings (temperature and dew
// point).
void BM_ReadSpanGroups(benchmark::State& state) {
    History_store store(File().path);
    store.Rows(Station(0), Now, Now);  // opened before timing, as the program's is
    const Span_plan plan = Plan_for(state.range(0) == 3 ? History_span::Year : History_span::Month);
    std::size_t groups = 0;
    for (auto _ : state) {
        const History_groups g = store.Groups(Station(0), Now - plan.length, Now, plan.bucket, {Hist_temperature, Hist_dew_point});
        groups = g.size();
        benchmark::DoNotOptimize(g.data());
    }
    state.counters["groups"] = static_cast<double>(groups);
}
BENCHMARK(BM_ReadSpanGroups)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK(BM_OpenViewToFirstPlot)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const QFileInfo file(File().path);
    std::printf("history file for a year of %d stations every 5 minutes: %.1f MB (%lld rows)\n", Stations,
                file.size() / 1e6, static_cast<long long>(Stations) * (Year / 300));
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
