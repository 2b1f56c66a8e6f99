#include "platform/live_gateway.h"

#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QSaveFile>
#include <QTcpServer>

#include "base/live_gateway_rules.h"

namespace {

// The gateway's exit status when its port cannot be had.
constexpr int Port_taken = 3;
// A gateway that ran this long before it ended starts again at once.
constexpr qint64 Long_run_ms = 60000;

bool Port_free(int port) {
    QTcpServer probe;
    return port > 0 && probe.listen(QHostAddress::LocalHost, static_cast<quint16>(port));
}

int Free_port() {
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

int Remembered_port(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    bool ok = false;
    const int port = QString::fromLatin1(f.read(16)).trimmed().toInt(&ok);
    return ok && port > 0 && port < 65536 ? port : 0;
}

void Remember_port(const QString& file, int port) {
    QSaveFile f(file);
    if (!f.open(QIODevice::WriteOnly)) return;
    f.write(QByteArray::number(port) + "\n");
    f.commit();
}

}  // namespace

Live_gateway::Live_gateway(QString program, QString port_file, Callbacks callbacks, QObject* parent)
    : QObject(parent),
      program_(std::move(program)),
      port_file_(std::move(port_file)),
      callbacks_(std::move(callbacks)) {
    restart_.setSingleShot(true);
    connect(&restart_, &QTimer::timeout, this, [this] { Launch(); });
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(&process_, &QProcess::readyReadStandardOutput, this, [this] { Read_output(); });
    connect(&process_, &QProcess::finished, this, [this](int code, QProcess::ExitStatus) { Ended(code); });
    connect(&process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) Ended(-1);
    });
}

Live_gateway::~Live_gateway() { Stop(); }

int Live_gateway::Choose_port(bool keep_current) {
    if (keep_current && Port_free(port_)) return port_;
    const int remembered = Remembered_port(port_file_);
    if (remembered != port_ && Port_free(remembered)) return remembered;
    return Free_port();
}

void Live_gateway::Start() {
    stopping_ = false;
    port_ = Choose_port(false);
    if (callbacks_.base_changed) callbacks_.base_changed(Gateway_base(port_));
    Launch();
}

void Live_gateway::Launch() {
    if (stopping_ || process_.state() != QProcess::NotRunning) return;
    up_since_.invalidate();
    // The port file lies in the data folder, where the gateway keeps its cache.
    process_.start(program_, {QStringLiteral("--port"), QString::number(port_), QStringLiteral("--data-dir"),
                              QFileInfo(port_file_).absolutePath(), QStringLiteral("--exit-with-stdin")});
}

void Live_gateway::Read_output() {
    const QByteArray said = process_.readAllStandardOutput();
    if (up_since_.isValid() || !said.contains("Live weather gateway at")) return;
    up_since_.start();
    Remember_port(port_file_, port_);
    if (callbacks_.note) callbacks_.note(QString());
}

void Live_gateway::Ended(int exit_code) {
    if (stopping_) return;
    if (up_since_.isValid() && up_since_.elapsed() >= Long_run_ms) failures_ = 0;
    ++failures_;
    if (exit_code == Port_taken) {
        // Another program took the port: the gateway moves, the servers with it.
        const int old_port = port_;
        port_ = Choose_port(false);
        if (port_ != old_port && callbacks_.base_changed) callbacks_.base_changed(Gateway_base(port_));
    }
    const int delay = Gateway_restart_delay_ms(failures_);
    if (callbacks_.note) callbacks_.note(QString::fromStdString(Gateway_down_note(delay)));
    restart_.start(delay);
}

void Live_gateway::Stop() {
    stopping_ = true;
    restart_.stop();
    if (process_.state() == QProcess::NotRunning) return;
    process_.closeWriteChannel();
    process_.terminate();
    if (!process_.waitForFinished(3000)) {
        process_.kill();
        process_.waitForFinished(2000);
    }
}

qint64 Live_gateway::Process_id() const { return process_.processId(); }
