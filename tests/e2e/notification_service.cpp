/*
 * Runs a private D-Bus session bus as a child process and registers this object on it under the
 * desktop notification name. The constructor does all the setup and leaves running_ false at the
 * first step that fails. Calls then arrive as slots, and Notify adds each one to the received list
 * that tests read.
 */
#include "notification_service.h"

#include <QDBusConnectionInterface>

#include "support/event_wait.h"

namespace {
const QString Connection_name = QStringLiteral("nimbrel-test-notifications");
}

Notification_service::Notification_service() {
    bus_.start(QStringLiteral("dbus-daemon"),
               {"--session", "--nofork", "--nopidfile", "--print-address=1"});
    if (!bus_.waitForStarted(5000)) return;
    // Nothing is read before a whole line has come. If none comes in time, the address stays empty
    // and setup ends below.
    Run_until([&] { return bus_.canReadLine(); }, 5000, 10);
    address_ = QString::fromLatin1(bus_.readLine()).trimmed();
    if (address_.isEmpty()) return;
    QDBusConnection bus = QDBusConnection::connectToBus(address_, Connection_name);
    // The object goes up before the name, so a client that sees the name also finds the object.
    running_ = bus.isConnected() &&
               bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), this,
                                  QDBusConnection::ExportAllSlots) &&
               bus.registerService(QStringLiteral("org.freedesktop.Notifications"));
}

Notification_service::~Notification_service() {
    QDBusConnection::disconnectFromBus(Connection_name);
    bus_.terminate();
    if (!bus_.waitForFinished(3000)) bus_.kill();
}

uint Notification_service::Notify(const QString&, uint, const QString&, const QString& summary,
                                  const QString& body, const QStringList&, const QVariantMap&,
                                  int) {
    received.push_back({summary, body});
    // Counted after the push, so the first id is 1. The replaced id is ignored: a replacement
    // becomes one more entry.
    return static_cast<uint>(received.size());
}

QStringList Notification_service::GetCapabilities() { return {QStringLiteral("body")}; }

QString Notification_service::GetServerInformation(QString& vendor, QString& version,
                                                   QString& spec_version) {
    vendor = QStringLiteral("nimbrel tests");
    version = QStringLiteral("1");
    spec_version = QStringLiteral("1.2");
    return QStringLiteral("recorder");
}
