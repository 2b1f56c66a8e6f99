// The real program follows the sample service's advisories for its home from
// none to a tornado warning and back, and the desktop hears of the rise once.
// Real-time refresh (interval 0) fetches the advisories every new minute, so
// the test takes about two minutes.
#include <gtest/gtest.h>

#include <QJsonObject>

#include "notification_service.h"
#include "service_program.h"
#include "support/event_wait.h"

namespace {

class Advisory_program : public Service_program {
protected:
    int Advisory_requests() {
        return static_cast<int>(Control("log").count("Warning=1"));
    }
    // Waits for the program to fetch the advisories again, then for it to
    // have read them.
    bool Next_advisory_fetch(int ms) {
        const int seen = Advisory_requests();
        if (!Run_until([&] { return Advisory_requests() > seen; }, ms, 500)) return false;
        Run_for(3000);
        return true;
    }
};

TEST_F(Advisory_program, LevelRiseToAWarningIsNotifiedOnceAndTheFallIsQuiet) {
    Notification_service notifications;
    ASSERT_TRUE(notifications.Running()) << "a private session bus with dbus-daemon";
    Control("advisory?level=0&place=alder_creek");
    Seed_settings({{"1", QJsonObject{{"city", "Alder Creek"}, {"state", "NV"}, {"zip", "89442"}}},
                   {"13", QJsonObject{{"update_timer", 0}}}});
    QProcessEnvironment bus;
    bus.insert("DBUS_SESSION_BUS_ADDRESS", notifications.Address());
    Launch(bus);
    ASSERT_TRUE(Run_until([&] { return Advisory_requests() > 0; }, 30000, 500)) << Program_said();
    Run_for(3000);
    EXPECT_TRUE(notifications.received.empty()) << "nothing to say at level 0";

    Control("advisory?level=4&place=alder_creek");
    ASSERT_TRUE(Next_advisory_fetch(90000)) << Program_said();
    ASSERT_EQ(notifications.received.size(), 1u) << Program_said();
    EXPECT_EQ(notifications.received[0].summary, "Weather advisory");
    EXPECT_EQ(notifications.received[0].body, "Tornado Warning,...,...");

    Control("advisory?level=0&place=alder_creek");
    ASSERT_TRUE(Next_advisory_fetch(90000)) << Program_said();
    EXPECT_EQ(notifications.received.size(), 1u) << "a fall in level is not announced";
    EXPECT_EQ(program_.state(), QProcess::Running);
}

}  // namespace
