#pragma once
// Desktop notifications: through the notification-area icon where there is
// one, otherwise straight to the desktop's notification service on the
// session bus (the freedesktop Notify call), so a desktop without a tray still
// shows them. Never waits for an answer, and never starts a bus: without
// DBUS_SESSION_BUS_ADDRESS there is no notification.
#include <string>

class QDBusMessage;

// Shows `text` under `title`. False when neither a tray icon nor a session bus
// can take it.
bool Show_desktop_notification(const std::string& title, const std::string& text);

// The Notify call for the notification service, from the application
// "Nimbrel", expiring as the service's default says.
QDBusMessage Notification_message(const std::string& title, const std::string& text);
