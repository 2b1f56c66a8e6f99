// The real program against the sample service while the service fails every
// address in one way (each fault mode its own test): the home feed, the
// advisories and eight favourites are all asked for during the fault. The
// program keeps its last good data (window title, CSV row, tray picture, the
// kept feed files), its window answers within 50 ms throughout, measured
// from outside as a window manager pings it (time in which the whole machine
// stood still is shown apart, see Ping_meter), and the next refreshes after
// the fault bring fresh data again.
//
// The home feed and the favourites refresh back to back (real-time mode);
// the advisories refresh at each new minute, so each test waits for one.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <algorithm>
#include <iostream>
#include <string>

#include "service_program.h"
#include "support/event_wait.h"
#include "window_ping.h"

namespace {

// What the home feed's file holds once the fault has met it.
enum class Home_file {
    Good,     // the last good feed, kept or fetched again (no whole answer came,
              // or the whole answer came slowly)
    Emptied,  // an answer without a byte replaces the file with nothing
    Other,    // a whole answer that is not a feed (error page, random bytes)
};

struct Fault_case {
    const char* mode;
    Home_file home;
    // The advisory file keeps its advisories through the fault.
    bool advisories_kept;
};

const Fault_case Cases[] = {
    {"slow", Home_file::Good, true},      {"stall", Home_file::Good, true},
    {"truncated", Home_file::Good, true}, {"empty", Home_file::Emptied, false},
    {"garbage", Home_file::Other, false}, {"reset", Home_file::Good, true},
    {"oversized", Home_file::Good, true}, {"error", Home_file::Other, false},
    {"broken", Home_file::Good, true},
};

constexpr double Budget_ms = 50;
constexpr int Ping_every_ms = 75;
constexpr int Minute_ms = 60000;
// The service's stall lasts past the program's 10 s time-out, and the
// favourites are asked for one after another: eight stalled favourites and
// two stalled home feeds take well over a minute and a half.
constexpr int Fault_window_ms = 2 * Minute_ms + 30000;
constexpr int Recovery_ms = Minute_ms + 15000;

// What identifies each favourite's request in the service's log.
const char* const Favourite_requests[] = {
    "STATION=KCMZ", "STATION=KSQW", "STATION=KPAQ",       "STATION=KHBY",
    "STATION=KMBF", "STATION=KACN", "03657.html?METAR=1", "03823.html?METAR=1",
};
// And the station each favourite's file names.
const char* const Favourite_stations[] = {"KCMZ", "KSQW", "KPAQ", "KHBY",
                                          "KMBF", "KACN", "EGWX", "EGPQ"};

QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A feed without its observation times, which the service moves with the
// clock at every answer: two answers with the same readings compare equal.
QByteArray Without_times(const QByteArray& feed) {
    QByteArray out;
    for (const QByteArray& line : feed.split('\n'))
        if (!line.startsWith("Time:") && !line.startsWith("Date:")) out += line + '\n';
    return out;
}

// The latest observation time in a feed (Unix seconds), 0 for none.
long long Latest_time(const QByteArray& feed) {
    long long latest = 0;
    for (const QByteArray& line : feed.split('\n'))
        if (line.startsWith("Time:")) latest = std::max(latest, line.mid(5).trimmed().toLongLong());
    return latest;
}

// The readings of the CSV row: every column after the observation's date and
// time (wind, humidity, temperature, ...).
QByteArray Csv_readings(const QByteArray& row) {
    const QList<QByteArray> columns = row.split(',');
    return columns.size() == 41 ? columns.mid(7).join(',') : QByteArray();
}

struct Log_line {
    QByteArray fault;
    QByteArray target;
};

class Fault_mode_program : public Service_program,
                           public testing::WithParamInterface<Fault_case> {
protected:
    // Copper Mesa by ZIP code, real-time refresh, eight favourites and the
    // CSV row every minute into "export".
    void Seed() {
        QDir(data_.path()).mkpath("export");
        Seed_settings({
            {"1", QJsonObject{{"city", "Copper Mesa"}, {"state", "AZ"}, {"zip", "85377"}}},
            {"6", Eight_favourites()},
            {"13", QJsonObject{{"update_timer", 0}}},
            {"14", QJsonObject{{"interval", 1}, {"directory", Data_path("export")}}},
        });
    }

    QByteArray Csv() { return Read(Data_path("export/data.csv")); }
    QByteArray Temp_icon() { return Read(Data_path("icons/temp.ico")); }
    QByteArray Feed(const QString& name) { return Read(Data_path("data/" + name)); }

    // The main window: the program's largest window that answers pings.
    Top_window Main_window() {
        Top_window main;
        for (const Top_window& w : Program_windows(program_.processId()))
            if (w.answers_ping && w.width * w.height > main.width * main.height) main = w;
        return main;
    }

    // Every feed and every output has its first good data, and the title
    // shows the live station's reading ("106° 7% WSW@6"; the window starts
    // titled with the program's name, and the sponsor's name may stand there
    // until the next reading is shown).
    bool First_data_there() {
        if (!Feed("metar.txt").contains("METAR:") ||
            !Feed("warning.txt").contains("WarningType:") || Csv_readings(Csv()).isEmpty() ||
            Temp_icon().isEmpty())
            return false;
        for (int slot = 1; slot <= 8; ++slot)
            if (!Feed(QString("fav%1.txt").arg(slot)).contains(Favourite_stations[slot - 1]))
                return false;
        const Top_window main = Main_window();
        return main.id != 0 && main.title.find("\xC2\xB0 ") != std::string::npos &&
               main.title.find('@') != std::string::npos;
    }

    std::vector<Log_line> Faulted_requests() {
        std::vector<Log_line> lines;
        for (const QByteArray& line : Control("log").split('\n')) {
            const QList<QByteArray> fields = line.split('\t');
            if (fields.size() >= 6 && fields[3] != "none") lines.push_back({fields[3], fields[5]});
        }
        return lines;
    }

    static int Count(const std::vector<Log_line>& lines, const char* part, const char* also = "") {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const Log_line& l) {
            return l.target.contains(part) && l.target.contains(also);
        }));
    }

    // How often the fault met the home feed.
    int Home_feed_met() { return Count(Faulted_requests(), "85377?", "almanac=1"); }

    // The fault met the home feed twice, the advisories and every favourite.
    bool Fault_met_every_feed() {
        const std::vector<Log_line> met = Faulted_requests();
        if (Count(met, "85377?", "almanac=1") < 2 || Count(met, "Warning=1") < 1) return false;
        for (const char* favourite : Favourite_requests)
            if (Count(met, favourite) < 1) return false;
        return true;
    }

    // Which feeds the fault met, for the figures.
    std::string Met_counts() {
        const std::vector<Log_line> met = Faulted_requests();
        std::string out = "home " + std::to_string(Count(met, "85377?", "almanac=1")) +
                          ", advisories " + std::to_string(Count(met, "Warning=1")) +
                          ", favourites";
        for (const char* favourite : Favourite_requests)
            out += " " + std::to_string(Count(met, favourite));
        for (const Log_line& l : met) {
            bool known = l.target.contains("85377?") || l.target.contains("Warning=1");
            for (const char* favourite : Favourite_requests) known = known || l.target.contains(favourite);
            if (!known) out += "; " + l.target.toStdString();
        }
        return out;
    }

    // Closes the program's "Server Error" pop-ups; how many there were.
    int Close_error_popups() {
        int closed = 0;
        for (const Top_window& w : Program_windows(program_.processId()))
            if (w.title.rfind("Server Error", 0) == 0 && Close_top_window(w.id)) ++closed;
        return closed;
    }

    // The last good data, taken before the fault.
    struct Good {
        std::string title;
        QByteArray csv_readings, temp_icon, metar, warning;
        long long metar_time = 0;
    };

    Good Take_good() {
        return {Main_window().title, Csv_readings(Csv()), Temp_icon(),
                Without_times(Feed("metar.txt")), Without_times(Feed("warning.txt")),
                Latest_time(Feed("metar.txt"))};
    }

    // What must hold at every moment of the fault and after: the program
    // runs and still shows the last good data. The first difference, or "".
    std::string Kept_difference(const Good& good, bool files_too) {
        if (program_.state() != QProcess::Running) return "the program ended";
        const std::string title = Main_window().title;
        if (title != good.title)
            return "window title \"" + title + "\" (it was \"" + good.title + "\")";
        // A file being replaced is never seen half written; a missing one is.
        const QByteArray csv = Csv_readings(Csv());
        if (csv != good.csv_readings) return "CSV readings " + csv.toStdString();
        if (Temp_icon() != good.temp_icon) return "a different tray picture";
        if (files_too) {
            if (Without_times(Feed("metar.txt")) != good.metar) return "metar.txt changed";
            if (GetParam().advisories_kept && Without_times(Feed("warning.txt")) != good.warning)
                return "warning.txt changed";
        }
        return "";
    }

    // Fresh data from every feed: the home feed observed later than before
    // the fault, the advisories, and each favourite's station.
    bool Recovered(const Good& good) {
        const QByteArray metar = Feed("metar.txt");
        if (Without_times(metar) != good.metar || Latest_time(metar) <= good.metar_time)
            return false;
        if (Without_times(Feed("warning.txt")) != good.warning) return false;
        for (int slot = 1; slot <= 8; ++slot)
            if (!Feed(QString("fav%1.txt").arg(slot)).contains(Favourite_stations[slot - 1]))
                return false;
        return true;
    }
};

TEST_P(Fault_mode_program, LastDataStaysTheWindowAnswersAndFreshDataFollows) {
    const Fault_case c = GetParam();
    Seed();
    // The 50 ms budget is the optimised program's; the sanitizer build is
    // several times slower, so with it the pings are measured and shown only.
    const QString timed = Timed_program();
    Launch(QProcessEnvironment(), timed);
    ASSERT_TRUE(Run_until([&] { return First_data_there(); }, 60000, 200)) << Program_said();
    const Top_window main = Main_window();
    ASSERT_TRUE(main.answers_ping) << "the main window lists _NET_WM_PING";
    Run_for(1000);
    const Good good = Take_good();

    // The budget is the program's: other work on the machine (a build, other
    // tests) is kept out of the round trips where the test may do so.
    // This test's own pinging thread, started below, goes ahead as well.
    const bool ahead = Run_ahead_of_other_work(program_.processId()) &&
                       Run_ahead_of_other_work(0) &&
                       Run_ahead_of_other_work(QCoreApplication::applicationPid());
    Ping_meter ping(main.id, Ping_every_ms);
    ASSERT_TRUE(ping.Running());
    Run_for(2000);
    std::cout << "[ figure   ] before the fault: worst ping " << ping.Worst_ms() << " ms"
              << (ahead ? "" : " (program and X server at normal priority)") << "\n";
    Control("log?clear=1");
    ASSERT_EQ(Control(QString("fault?mode=%1&run=1").arg(c.mode)), "ok\n");

    // The fault stays until it has met every feed; the last good data stays
    // on screen and in the files all that time.
    QElapsedTimer fault;
    fault.start();
    std::string lost;
    int popups = 0;
    bool met = false;
    while (!met && fault.elapsed() < Fault_window_ms) {
        Run_for(250);
        popups += Close_error_popups();
        if (lost.empty()) lost = Kept_difference(good, c.home == Home_file::Good);
        met = Fault_met_every_feed();
    }
    // The home feed is asked at every tick and must meet the fault twice; the
    // others are asked when their own turn comes, so which of them met it is
    // shown with the figures.
    EXPECT_GE(Home_feed_met(), 2) << Met_counts();
    std::cout << "[ figure   ] " << c.mode << (met ? ": every feed met the fault (" : ": the fault met (")
              << Met_counts() << ")\n";
    EXPECT_EQ(lost, "") << "during the fault";
    const QByteArray home_in_fault = Feed("metar.txt");
    switch (c.home) {
        case Home_file::Good: break;
        case Home_file::Emptied: EXPECT_TRUE(home_in_fault.isEmpty()); break;
        case Home_file::Other: EXPECT_FALSE(home_in_fault.contains("METAR:")); break;
    }
    if (std::string(c.mode) == "error") {
        EXPECT_GE(popups, 1) << "the error page is reported";
    }

    ASSERT_EQ(Control("fault?mode=none"), "ok\n");
    QElapsedTimer recovery;
    recovery.start();
    const bool recovered = Run_until(
        [&] {
            Close_error_popups();
            if (lost.empty()) lost = Kept_difference(good, false);
            return Recovered(good);
        },
        Recovery_ms, 250);
    EXPECT_TRUE(recovered) << "no fresh data " << Recovery_ms << " ms after the fault";
    EXPECT_EQ(lost, "") << "after the fault";
    ping.Stop();

    std::cout << "[ figure   ] " << c.mode << ": worst ping " << ping.Worst_own_ms()
              << " ms without the machine's standstills (" << ping.Worst_ms() << " ms with) over "
              << ping.Answered() << " pings (budget " << Budget_ms << " ms); fault held "
              << fault.elapsed() << " ms, recovery " << recovery.elapsed() << " ms\n";
    for (const Ping_trip& trip : ping.Slower_than(25))
        std::cout << "  ping at " << trip.sent_ms << " ms took " << trip.took_ms
                  << " ms, of which the machine stood still " << trip.machine_still_ms << " ms\n";
    const auto standstills = ping.Standstills();
    double longest = 0;
    for (const auto& [from, to] : standstills) longest = std::max(longest, to - from);
    std::cout << "  the machine stood still " << standstills.size() << " times, longest "
              << longest << " ms\n";
    RecordProperty("worst_ping_us", static_cast<int>(ping.Worst_own_ms() * 1000));
    EXPECT_EQ(ping.Unanswered(), 0);
    EXPECT_GT(ping.Answered(), 20);
    if (!timed.isEmpty()) {
        EXPECT_LT(ping.Worst_own_ms(), Budget_ms) << timed.toStdString();
    } else {
        std::cout << "[ figure   ] pings of the sanitizer build, not held to the budget"
                     " (set NIMBREL_TIMED_PROGRAM to an optimised build's program)\n";
    }
    EXPECT_EQ(program_.state(), QProcess::Running) << Program_said();
}

std::string Mode_name(const testing::TestParamInfo<Fault_case>& info) { return info.param.mode; }

INSTANTIATE_TEST_SUITE_P(EveryMode, Fault_mode_program, testing::ValuesIn(Cases), Mode_name);

}  // namespace
