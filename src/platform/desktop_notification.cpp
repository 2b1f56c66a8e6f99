#include "platform/desktop_notification.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QtGlobal>
#include <QStringList>
#include <QVariantMap>

#include "platform/controls.h"
#include "platform/tray.h"

QDBusMessage Notification_message(const std::string& title, const std::string& text) {
    QDBusMessage message = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    const int default_timeout = -1;
    message << QStringLiteral("Nimbrel") << 0u << QString() << From_bytes(title)
            << From_bytes(text) << QStringList() << QVariantMap() << default_timeout;
    return message;
}

bool Show_desktop_notification(const std::string& title, const std::string& text) {
    if (Show_tray_message(title, text)) return true;
    // Without a session bus address the bus library would try to start a bus
    // and wait for it, on the main thread: no address, no notification.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.isConnected() && bus.send(Notification_message(title, text));
}
