// The main thread never waits for the network: while every feed is fetched
// from a service that stalls past the time-out, a 10 ms timer keeps firing.
// The longest gap between two of its ticks is printed against the 50 ms
// budget; the test fails only on a gap that means a wait on the network
// (a blocking download would stall for the whole time-out).
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <iostream>

#include "integration/feed_download_support.h"

using feed_test::Feed_download_test;
using feed_test::Read_file;
using nimbrel_service::Fault;

namespace {

// Longest time between two ticks of a 10 ms timer, in milliseconds.
class Gap_meter {
public:
    Gap_meter() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            longest_ = std::max(longest_, since_.restart());
        });
        since_.start();
        timer_.start();
    }
    // Counts the time since the last tick too, so a short run is not 0.
    qint64 Longest() const { return std::max(longest_, since_.elapsed()); }

private:
    QTimer timer_;
    QElapsedTimer since_;
    qint64 longest_ = 0;
};

// Everything a full refresh starts: home feed, advisories, eight favourites,
// brand preferences and the version file.
void Request_every_feed() {
    Update_metar();
    Update_warning();
    for (int slot = 1; slot <= Max_favourites; ++slot) Download_favorites(slot);
    Get_sponsor_code();
    Get_latest_version();
}

bool Every_feed_done() {
    if (Flags.Update_metar_flag || Flags.Update_warning_flag || !Flags.Sponsor_update_flag) return false;
    for (int slot = 1; slot <= Max_favourites; ++slot)
        if (Flags.Update_fav_flag[slot]) return false;
    return true;
}

constexpr qint64 Budget_ms = 50;
// A gap this long can only be a wait on the network or worse.
constexpr qint64 Blocked_ms = 500;

}  // namespace

class Feed_stall_test : public Feed_download_test {
protected:
    void SetUp() override {
        Feed_download_test::SetUp();
        for (int slot = 1; slot <= Max_favourites; ++slot)
            Favourites.Fav_url[slot] = Config.Feed_server + "/auto/tessaly/85377?PWS=1&PWSSTATION=KAZCOPPE" +
                            std::to_string(slot);
    }

    void Report(const char* what, qint64 longest) {
        std::cout << "[ figure   ] longest event-loop gap, " << what << ": " << longest
                  << " ms (budget " << Budget_ms << " ms)\n";
        RecordProperty(what, static_cast<int>(longest));
    }
};

TEST_F(Feed_stall_test, StalledServiceNeverStallsTheMainThread) {
    Fetch_home();
    const std::string previous = Read_file(Data_file("metar.txt"));
    ASSERT_EQ(Conditions.No_rows, 34);
    service_->set_run_fault(Fault::Stall);

    Gap_meter meter;
    Request_every_feed();
    ASSERT_TRUE(Run_until(Every_feed_done, 20000));
    Run_for(50);

    Report("stalled full refresh", meter.Longest());
    EXPECT_LT(meter.Longest(), Blocked_ms);
    EXPECT_EQ(Read_file(Data_file("metar.txt")), previous) << "no answer came";
    EXPECT_EQ(Conditions.No_rows, 34);
    EXPECT_EQ(Flags.Metar_err, 1) << "no answer: asked again at the next tick";
    EXPECT_EQ(Flags.Warning_bytes, 0);
}

TEST_F(Feed_stall_test, FullRefreshWithAnswersKeepsTheMainThreadResponsive) {
    Gap_meter meter;
    Request_every_feed();
    ASSERT_TRUE(Run_until(Every_feed_done, 20000));
    Report("full refresh with answers", meter.Longest());
    EXPECT_LT(meter.Longest(), Blocked_ms);
    EXPECT_EQ(Conditions.No_rows, 34);
    EXPECT_GT(Flags.Warning_bytes, 0);
}
