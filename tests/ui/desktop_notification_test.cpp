// Without a tray, notifications go to the desktop's notification service as
// its Notify call; the call's shape is what the service reads.
#include <gtest/gtest.h>

#include <QDBusMessage>
#include <QElapsedTimer>
#include <QStringList>
#include <QVariantMap>

#include "platform/desktop_notification.h"

TEST(Desktop_notification, NotifyCallCarriesTitleTextAndTheServiceDefaults) {
    const QDBusMessage m = Notification_message("Tornado Warning", "Alarms: temp \xB0" "F");
    EXPECT_EQ(m.service(), "org.freedesktop.Notifications");
    EXPECT_EQ(m.path(), "/org/freedesktop/Notifications");
    EXPECT_EQ(m.interface(), "org.freedesktop.Notifications");
    EXPECT_EQ(m.member(), "Notify");
    const QList<QVariant> a = m.arguments();
    ASSERT_EQ(a.size(), 8);
    EXPECT_EQ(a[0].toString(), "Nimbrel");                 // application
    EXPECT_EQ(a[1].toUInt(), 0u);                          // replaces no earlier one
    EXPECT_EQ(a[3].toString(), "Tornado Warning");         // summary
    EXPECT_EQ(a[4].toString(), QString::fromUtf8("Alarms: temp \xC2\xB0" "F"));
    EXPECT_TRUE(a[5].toStringList().isEmpty());            // no actions
    EXPECT_EQ(a[7].toInt(), -1);                           // the service's own time-out
    EXPECT_EQ(a[6].metaType(), QMetaType::fromType<QVariantMap>());
}

TEST(Desktop_notification, WithoutTrayOrSessionBusNothingWaits) {
    const QByteArray saved = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(Show_desktop_notification("Weather advisory", "Heat Advisory"));
    EXPECT_LT(clock.elapsed(), 1000) << "no bus was started and waited for";
    if (!saved.isEmpty()) qputenv("DBUS_SESSION_BUS_ADDRESS", saved);
}
