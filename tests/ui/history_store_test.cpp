// The reading history's file: rows kept once each with missing readings as
// nothing, old rows removed, a damaged, foreign or locked file moved aside
// with one note, a full disk skipping rows with one note, and a program
// killed while it writes losing at most the row under way.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <chrono>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <thread>

#include "history/ui/history_store.h"

namespace {

// Drives History_store against real SQLite files in a temporary folder and compares what comes
// back with what was put in. Keep takes a row and the current time and returns an empty string or
// a note, while Rows and Groups read a span back. Times are passed in and counted from Now, so the
// machine's clock does not decide what is old. Other connections and a forked child play the parts
// of another program and of a run cut short. The grouping tests take Group_rows, which works on
// plain rows, as the measure for Groups.
constexpr std::int64_t Now = 1718150400;  // 2024-06-12 00:00:00 UTC
constexpr std::int64_t Day = 86400;

History_row Row(const char* station, std::int64_t t, double temp) {
    History_row r;
    r.station = station;
    r.obs_time = t;
    // NaN stands for a missing reading, so each column starts as missing. Only temperature and
    // pressure are then set, and a row given a NaN temperature still carries a pressure.
    r.value.fill(std::nan(""));
    r.value[Hist_temperature] = temp;
    r.value[Hist_pressure] = 29.92;
    return r;
}

class History_store_test : public ::testing::Test {
protected:
    QString Path() const { return QDir(dir_.path()).filePath("history.sqlite"); }
    QString Aside(const char* suffix) const { return Path() + QLatin1String(suffix); }

    // Runs `sql` on a connection of its own (another program's view of the file).
    static QVariant Other_program(const QString& path, const QString& sql, const char* name = "other") {
        QVariant value;
        {
            // The connection and query live in this inner block because Qt wants both gone before
            // removeDatabase is called for their name.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
            db.setDatabaseName(path);
            EXPECT_TRUE(db.open());
            QSqlQuery q(db);
            // SQLite runs one statement per exec, so the text is cut at each semicolon; one inside
            // a quoted value would be cut as well.
            for (const QString& statement : sql.split(';', Qt::SkipEmptyParts))
                EXPECT_TRUE(q.exec(statement)) << statement.toStdString();
            // Only the last statement can give a value, the first column of its first row;
            // otherwise the result is an invalid QVariant.
            if (q.isSelect() && q.next()) value = q.value(0);
        }
        QSqlDatabase::removeDatabase(name);
        return value;
    }

    QTemporaryDir dir_;
};

TEST_F(History_store_test, KeepsEachObservationOnceWithItsVersionAndMissingReadings) {
    {
        History_store store(Path());
        EXPECT_EQ(store.Keep(Row("KPAQ", Now - 600, 61.5), Now), "");
        // The station and time make up the key. The second row is dropped without a note and the
        // first reading, 61.5 and not 99, is the one found below.
        EXPECT_EQ(store.Keep(Row("KPAQ", Now - 600, 99.0), Now), "") << "the same observation again";
        EXPECT_EQ(store.Keep(Row("KPAQ", Now - 300, std::nan("")), Now), "");
        EXPECT_EQ(store.Keep(Row("KSEA", Now - 300, 55.0), Now), "");
        const std::vector<History_row> rows = store.Rows("KPAQ", Now - Day, Now + 1);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].obs_time, Now - 600);
        EXPECT_DOUBLE_EQ(rows[0].value[Hist_temperature], 61.5);
        EXPECT_TRUE(std::isnan(rows[1].value[Hist_temperature]));
        EXPECT_TRUE(std::isnan(rows[1].value[Hist_humidity]));
        EXPECT_NEAR(rows[1].value[Hist_pressure], 29.92, 1e-9);
        // The span is one second long: it includes its start, where the reading lies, and would
        // leave out a reading at its end.
        EXPECT_TRUE(store.Rows("KPAQ", Now - 300, Now - 299).size() == 1u) << "the span is [from, to)";
    }
    // A new run: the file is read again, and what it holds is not added twice.
    History_store again(Path());
    EXPECT_EQ(again.Keep(Row("KPAQ", Now - 600, 61.5), Now), "");
    EXPECT_EQ(again.Rows("KPAQ", 0, Now + 1).size(), 2u);
    EXPECT_EQ(Other_program(Path(), "PRAGMA user_version").toInt(), 2);
    EXPECT_EQ(Other_program(Path(), "PRAGMA journal_mode").toString(), "wal");
}

TEST_F(History_store_test, RowsOlderThanFourHundredDaysGoOnceADay) {
    History_store store(Path());
    // This row is past the limit from the start, yet it stays until the next clean-up is due a day
    // later.
    store.Keep(Row("KPAQ", Now - 401 * Day, 1), Now);
    store.Keep(Row("KPAQ", Now - 398 * Day, 2), Now);
    store.Keep(Row("KPAQ", Now - 402 * Day, 3), Now + Day / 2);
    EXPECT_EQ(store.Rows("KPAQ", 0, Now + 2 * Day).size(), 3u) << "removed once a day, not at every row";
    // Every station's old rows go, whichever station brings the next row.
    for (const char* station : {"EGLL", "KSEA", "ZZZZ"}) {
        store.Keep(Row(station, Now - 405 * Day, 5), Now + Day / 2);
        store.Keep(Row(station, Now - 10 * Day, 6), Now + Day / 2);
    }
    // One day on, the limit lies at Now - 399 days. The rows 401, 402 and 405 days back go, and
    // the one 398 days back stays.
    store.Keep(Row("KPAQ", Now, 4), Now + Day);
    const std::vector<History_row> rows = store.Rows("KPAQ", 0, Now + 2 * Day);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].obs_time, Now - 398 * Day);
    for (const char* station : {"EGLL", "KSEA", "ZZZZ"}) {
        const std::vector<History_row> left = store.Rows(station, 0, Now + 2 * Day);
        ASSERT_EQ(left.size(), 1u) << station;
        EXPECT_EQ(left[0].obs_time, Now - 10 * Day) << station;
        // The file's hours of those rows go with them.
        const History_groups days = store.Groups(station, Now - 500 * Day, Now, Day);
        ASSERT_EQ(days.size(), 1u) << station;
        // Now is a midnight in UTC, so a reading exactly ten days earlier is also the start of its
        // day's group.
        EXPECT_EQ(days[0].t, Now - 10 * Day) << station;
    }
}

// Whatever was at the path stays whole beside it, and a new file takes the row.
TEST_F(History_store_test, UnusableFileIsMovedAsideOnceWithANote) {
    // A case is a name for the trace and a function that puts an unusable file at the given path.
    struct Case {
        const char* what;
        std::function<void(const QString&)> make;
    };
    const Case cases[] = {
        {"not a database",
         [](const QString& path) {
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             // The 200 lines of 23 bytes make 4600 bytes, well beyond SQLite's 100-byte header, so
             // the file is refused for its content and not for being short.
             for (int i = 0; i < 200; ++i) f.write("this is not a database\n");
         }},
        {"another program's database",
         [](const QString& path) { Other_program(path, "CREATE TABLE notes (x TEXT); INSERT INTO notes VALUES ('mine')"); }},
        {"a later version", [](const QString& path) { Other_program(path, "PRAGMA user_version=7"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has a folder of its own, so the name ending in .damaged is still free and the
        // note can be checked word for word.
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath("history.sqlite");
        c.make(path);
        QFile before(path);
        ASSERT_TRUE(before.open(QIODevice::ReadOnly));
        // The bytes are taken before the store touches the file, to show later that it was moved
        // and not altered.
        const QByteArray old_bytes = before.readAll();
        before.close();

        History_store store(path);
        const std::string note = store.Keep(Row("KPAQ", Now, 70), Now);
        EXPECT_NE(note.find("moved aside as history.sqlite.damaged"), std::string::npos) << note;
        EXPECT_EQ(store.Keep(Row("KPAQ", Now + 300, 71), Now), "") << "said once";
        EXPECT_EQ(store.Rows("KPAQ", 0, Now + 1000).size(), 2u);
        QFile aside(path + ".damaged");
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
        EXPECT_EQ(aside.readAll(), old_bytes);
    }
}

TEST_F(History_store_test, FileLockedByAnotherProgramIsMovedAside) {
    { History_store(Path()).Keep(Row("KPAQ", Now, 70), Now); }
    {
        QSqlDatabase locker = QSqlDatabase::addDatabase("QSQLITE", "locker");
        locker.setDatabaseName(Path());
        ASSERT_TRUE(locker.open());
        QSqlQuery q(locker);
        // In WAL mode an exclusive transaction alone still lets others read. Setting the locking
        // mode before the first access keeps them out altogether.
        ASSERT_TRUE(q.exec("PRAGMA locking_mode=EXCLUSIVE"));
        ASSERT_TRUE(q.exec("BEGIN EXCLUSIVE"));
        ASSERT_TRUE(q.exec("INSERT INTO observations (station, obs_time) VALUES ('LOCK', 1)"));

        History_store::Options quick;
        // A short wait lets the store give up on the lock after 20 ms, so the test does not stand
        // still.
        quick.busy_timeout_ms = 20;
        History_store store(Path(), quick);
        const std::string note = store.Keep(Row("KPAQ", Now + 300, 71), Now);
        EXPECT_NE(note.find("moved aside"), std::string::npos) << note;
        EXPECT_TRUE(QFile::exists(Aside(".damaged")));
        // The row kept before the lock went away with the old file, so just the row of Now + 300
        // is found.
        EXPECT_EQ(store.Rows("KPAQ", 0, Now + 1000).size(), 1u) << "the new file holds the new row";
        // The transaction is ended and the connection closed inside the block, before the
        // connection's name is removed below it.
        q.exec("ROLLBACK");
        locker.close();
    }
    QSqlDatabase::removeDatabase("locker");
}

TEST_F(History_store_test, FullDiskSkipsRowsAndSaysSoOnceUntilThereIsRoomAgain) {
    History_store::Options small;
    // A limit of six pages makes SQLite report a full database without filling a real disk.
    small.max_page_count = 6;
    History_store store(Path(), small);
    std::vector<std::string> notes;
    int kept_before_full = -1;
    for (int i = 0; i < 2000; ++i) {
        const std::string note = store.Keep(Row("KPAQ", Now + i * 300, 60 + i % 10), Now);
        if (!note.empty()) {
            notes.push_back(note);
            // Rows 0 to i - 1 went in before the first note at i, so i is also the number of rows
            // kept.
            if (kept_before_full < 0) kept_before_full = i;
        }
    }
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(notes[0].find("disk is full"), std::string::npos) << notes[0];
    // The span reaches past the last row tried, so an equal count shows that no row slipped in
    // after the first refusal.
    EXPECT_EQ(store.Rows("KPAQ", 0, Now + 3000 * 300).size(), static_cast<std::size_t>(kept_before_full));
    EXPECT_FALSE(QFile::exists(Aside(".damaged"))) << "a full disk is no damaged file";
}

TEST_F(History_store_test, KilledWhileWritingLosesAtMostTheRowUnderWay) {
    // The fixed seed gives the same series of delays in each run; where the kill lands still
    // depends on the machine.
    std::mt19937 random(2026);
    std::int64_t confirmed_total = 0;
    for (int round = 0; round < 25; ++round) {
        int kept[2];
        // The child sends one byte through the pipe after each Keep that has returned, which gives
        // the parent a count of confirmed rows that outlives the child.
        ASSERT_EQ(pipe(kept), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(kept[0]);
            // The store is opened after the fork because an SQLite connection must not be carried
            // from one process into another.
            History_store store(Path());
            for (std::int64_t i = 0;; ++i) {
                // Rounds lie a million seconds apart, so the rows of one round can be counted
                // without those of the others in the same file.
                store.Keep(Row("KPAQ", Now + round * 1000000LL + i, 50), Now);
                // _exit ends the child without running the test program's exit handlers or the
                // fixture's clean-up, which belong to the parent.
                if (write(kept[1], "k", 1) != 1) _exit(1);
            }
        }
        // The parent's own write end has to be closed, or the reading loop below would never see
        // the end of the pipe and would hang.
        close(kept[1]);
        char byte = 0;
        // poll waits up to 20 seconds for the first byte but does not take it out, so it is still
        // counted later.
        pollfd first{kept[0], POLLIN, 0};
        ASSERT_EQ(poll(&first, 1, 20000), 1) << "the child never wrote";
        // The extra wait of 0 to 19999 microseconds lets the kill land at different points of a
        // write.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        kill(child, SIGKILL);
        int status = 0;
        // Once the child has been reaped, it holds neither the file nor the pipe, so counting and
        // reopening can begin.
        waitpid(child, &status, 0);
        std::int64_t confirmed = 0;
        while (read(kept[0], &byte, 1) == 1) ++confirmed;
        close(kept[0]);
        confirmed_total += confirmed;

        History_store store(Path());
        const auto rows = store.Rows("KPAQ", Now + round * 1000000LL, Now + (round + 1) * 1000000LL);
        EXPECT_GE(static_cast<std::int64_t>(rows.size()), confirmed) << "round " << round;
        // The kill may fall after a row is stored but before its byte is sent. With 120 bytes
        // read, 120 or 121 rows are right; 119 would be a lost row.
        EXPECT_LE(static_cast<std::int64_t>(rows.size()), confirmed + 1) << "round " << round;
        EXPECT_FALSE(QFile::exists(Aside(".damaged"))) << "round " << round;
    }
    // Each of the 25 rounds waits for one byte, so 25 is reached at the least; more shows that
    // writing went on after the first row.
    EXPECT_GT(confirmed_total, 25) << "the rows were being written when the child was killed";
    EXPECT_EQ(Other_program(Path(), "PRAGMA integrity_check").toString(), "ok");
}

}  // namespace

namespace {

// A week of 5-minute readings of KPAQ (and a day of KSEA beside it): the
// program off from hour 30 to 33, the temperature missing from hour 50 to 51,
// the humidity only every other hour, the rain rate never; values that do not
// add up exactly in floating point.
std::vector<History_row> Week_with_gaps() {
    std::vector<History_row> rows;
    for (int i = 0; i < 7 * 24 * 12; ++i) {
        const std::int64_t t = Now - 7 * Day + i * 300;
        // Twelve readings of 5 minutes make an hour, so i = 360 to 395 is hours 30 to 32, which
        // are left out altogether.
        const int hour = i / 12;
        if (hour >= 30 && hour < 33) continue;
        // Hour 50 keeps its rows and pressure but has no temperature, which makes it a gap in one
        // line and not in the observations.
        History_row r = Row("KPAQ", t, hour == 50 ? std::nan("") : 50.0 + 0.1 * i + std::sin(i) / 3);
        r.value[Hist_pressure] = 29.5 + std::cos(i / 7.0) / 10;
        r.value[Hist_humidity] = hour % 2 == 0 ? 40 + i % 17 : std::nan("");
        r.value[Hist_wind_speed] = (i * 7) % 23 / 2.0;
        rows.push_back(r);
    }
    for (int i = 0; i < 24 * 12; ++i) rows.push_back(Row("KSEA", Now - Day + i * 300, 70));
    return rows;
}

TEST_F(History_store_test, FileGroupsASpanAsTheRowsAreGrouped) {
    const std::vector<History_row> rows = Week_with_gaps();
    History_store store(Path());
    for (const History_row& r : rows) ASSERT_EQ(store.Keep(r, Now), "");
    std::vector<History_row> kpaq;
    for (const History_row& r : rows)
        if (r.station == "KPAQ") kpaq.push_back(r);

    // Times and group lengths are in seconds. The offsets 1234 and 4321 put the edges of a span
    // inside an hour, so whole stored hours alone cannot give the right groups.
    struct Case {
        const char* name;
        std::int64_t from, to, bucket;
    } cases[] = {
        {"hours of the week", Now - 7 * Day, Now, 3600},
        {"hours from an odd second", Now - 7 * Day + 1234, Now - Day / 2, 3600},
        {"days of a year", Now - 365 * Day, Now, Day},
        {"days from an odd second", Now - 365 * Day - 4321, Now - 4321, Day},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const History_groups want = Group_rows(kpaq, c.from, c.to, c.bucket);
        const History_groups got = store.Groups("KPAQ", c.from, c.to, c.bucket);
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t g = 0; g < want.size(); ++g) {
            SCOPED_TRACE(g);
            EXPECT_EQ(got[g].t, want[g].t);
            EXPECT_EQ(got[g].observations, want[g].observations);
            for (std::size_t col = 0; col < History_column_count; ++col) {
                const Group_reading &a = got[g].value[col], &b = want[g].value[col];
                ASSERT_EQ(a.count, b.count) << History_columns[col].name;
                // A group without readings in this column has no lowest, highest or mean value to
                // compare.
                if (b.count == 0) continue;
                EXPECT_EQ(a.min, b.min) << History_columns[col].name;
                EXPECT_EQ(a.max, b.max) << History_columns[col].name;
                // Lowest and highest are readings as they stand and must match exactly. The mean
                // depends on the order of adding, so it may differ by a billionth of its size,
                // about 0.00000005 for 50.
                EXPECT_NEAR(a.mean, b.mean, 1e-9 * std::fabs(b.mean)) << History_columns[col].name;
            }
        }
        // The same bands and gaps in every plotted line.
        const Span_plan plan{c.to - c.from, c.bucket, c.bucket};
        for (std::size_t col = 0; col < History_column_count; ++col) {
            const Plot_runs a = Plot_groups(got, col, plan), b = Plot_groups(want, col, plan);
            ASSERT_EQ(a.size(), b.size()) << History_columns[col].name;
            for (std::size_t r = 0; r < a.size(); ++r) EXPECT_EQ(a[r].size(), b[r].size());
        }
    }
    // The week's hours: hours 30-32 hold nothing, hour 50 no temperature.
    const History_groups week = store.Groups("KPAQ", Now - 7 * Day, Now, 3600);
    // A week has 168 hours; without the three empty ones 165 groups are left, as empty hours give
    // no group.
    EXPECT_EQ(week.size(), 7u * 24 - 3);
    // The line breaks at hours 30 to 32 and at hour 50, which leaves three runs: hours 0 to 29, 33
    // to 49 and 51 to 167.
    EXPECT_EQ(Plot_groups(week, Hist_temperature, Plan_for(History_span::Week)).size(), 3u);
    // Only the readings asked for: the temperature's bands as before, the
    // others left without readings.
    const History_groups temperature = store.Groups("KPAQ", Now - 7 * Day, Now, 3600, {Hist_temperature});
    ASSERT_EQ(temperature.size(), week.size());
    for (std::size_t g = 0; g < week.size(); ++g) {
        // Observations count rows and not readings, so they stay the same when fewer columns are
        // asked for.
        EXPECT_EQ(temperature[g].observations, week[g].observations);
        EXPECT_EQ(temperature[g].value[Hist_temperature].max, week[g].value[Hist_temperature].max);
        EXPECT_EQ(temperature[g].value[Hist_pressure].count, 0);
    }
    // A group length of 0 gives an empty result.
    EXPECT_TRUE(store.Groups("KPAQ", Now - 7 * Day, Now, 0).empty());
    EXPECT_TRUE(store.Groups("no such station", Now - 7 * Day, Now, 3600).empty());
}

// A file written by the first version (observations only), and before the
// last reading was added, is given its hours and the new column at opening:
// its spans group as before and new rows add to them.
TEST_F(History_store_test, FileOfTheFirstVersionIsSummedUpByTheHourAtOpening) {
    // Columns count from 0, so this number is both how many readings the old file had and the
    // index of the one added since.
    constexpr std::size_t Older = History_column_count - 1;  // the readings it had
    std::vector<History_row> rows = Week_with_gaps();
    QString values;
    for (History_row& r : rows) {
        // The old file has no such column, so the rows used for comparison must lack the reading
        // too.
        r.value[Older] = std::nan("");
        if (r.station != "KPAQ") continue;
        values += QStringLiteral("%1('KPAQ', %2").arg(values.isEmpty() ? "" : ",").arg(r.obs_time);
        // Seventeen significant digits bring a double back unchanged, which the exact comparison
        // of the highest values needs.
        for (std::size_t c = 0; c < Older; ++c)
            values += std::isnan(r.value[c]) ? QStringLiteral(", NULL") : QStringLiteral(", %1").arg(r.value[c], 0, 'g', 17);
        values += ')';
    }
    QString columns;
    for (std::size_t c = 0; c < Older; ++c) columns += QStringLiteral(", %1 REAL").arg(History_columns[c].name);
    Other_program(Path(), QStringLiteral("CREATE TABLE observations (station TEXT NOT NULL, obs_time INTEGER NOT NULL%1,"
                                         " PRIMARY KEY (station, obs_time)) WITHOUT ROWID;"
                                         "INSERT INTO observations VALUES %2;PRAGMA user_version=1")
                              .arg(columns, values));
    std::vector<History_row> kpaq;
    for (const History_row& r : rows)
        if (r.station == "KPAQ") kpaq.push_back(r);
    // This reading comes ten minutes after the week ends, so it opens a new hour, and it is the
    // only one with a value in the added column.
    History_row later = Row("KPAQ", Now + 600, 40.0);
    later.value[Older] = 0.25;
    kpaq.push_back(later);

    History_store store(Path());
    // The row can only be stored with its 0.25 if the table has been given the new column by then.
    EXPECT_EQ(store.Keep(later, Now + 600), "");
    EXPECT_EQ(store.Moved_aside_to(), "") << "an earlier version is no damage";
    const History_groups want = Group_rows(kpaq, Now - 7 * Day, Now + 3600, 3600);
    const History_groups got = store.Groups("KPAQ", Now - 7 * Day, Now + 3600, 3600);
    ASSERT_EQ(got.size(), want.size());
    EXPECT_EQ(got.back().t, Now) << "the new row's hour";
    for (std::size_t g = 0; g < want.size(); ++g) {
        EXPECT_EQ(got[g].observations, want[g].observations);
        EXPECT_EQ(got[g].value[Hist_temperature].count, want[g].value[Hist_temperature].count);
        EXPECT_EQ(got[g].value[Hist_temperature].max, want[g].value[Hist_temperature].max);
        // The count is 0 in the hours from the old file and 1 in the last hour.
        EXPECT_EQ(got[g].value[Older].count, want[g].value[Older].count);
    }
    EXPECT_EQ(got.back().value[Older].max, 0.25);
    EXPECT_EQ(store.Rows("KPAQ", Now + 600, Now + 601).at(0).value[Older], 0.25);
    // The file was written with version 1, so a 2 shows that the upgrade was recorded in it.
    EXPECT_EQ(Other_program(Path(), "PRAGMA user_version").toInt(), 2);
}

}  // namespace
