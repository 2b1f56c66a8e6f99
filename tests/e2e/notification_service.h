#pragma once
// A private session bus with a stand-in for the desktop's notification
// service on it, so a test can see every notification a program started with
// that bus's address sends. The test's event loop must run for calls to land.
#include <QDBusConnection>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <vector>

struct Received_notification {
    QString summary, body;
};

class Notification_service : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    Notification_service();
    ~Notification_service() override;

    // True when the bus runs and the service is registered on it.
    bool Running() const { return running_; }
    // The address to give a program as DBUS_SESSION_BUS_ADDRESS.
    QString Address() const { return address_; }

    std::vector<Received_notification> received;

public slots:
    uint Notify(const QString& app_name, uint replaces_id, const QString& app_icon,
                const QString& summary, const QString& body, const QStringList& actions,
                const QVariantMap& hints, int expire_timeout);
    QStringList GetCapabilities();
    QString GetServerInformation(QString& vendor, QString& version, QString& spec_version);

private:
    QProcess bus_;
    QString address_;
    bool running_ = false;
};
