#include "app/ui/live_gateway_start.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdlib>
#include <memory>

#include "app/ui/main_window.h"
#include "base/config.h"
#include "base/live_gateway_rules.h"
#include "feed/location.h"
#include "platform/live_gateway.h"

#ifndef NIMBREL_LIBEXEC_DIR
#define NIMBREL_LIBEXEC_DIR "/usr/local/libexec"
#endif

namespace {

std::unique_ptr<Live_gateway> Gateway;
std::string Gateway_note;  // what the strip says about the gateway, if anything

QString Find_gateway() {
    for (const std::string& candidate :
         Gateway_candidates(QCoreApplication::applicationDirPath().toStdString(), NIMBREL_LIBEXEC_DIR)) {
        const QFileInfo file(QString::fromStdString(candidate));
        if (file.isFile() && file.isExecutable()) return QDir::cleanPath(file.absoluteFilePath());
    }
    return {};
}

// The servers move to the gateway; the home feed's address, already built
// when the port has to change during a run, moves with them. The brand's web
// site is the gateway's page about Nimbrel, apart from the service's home
// (the gateway's page about the weather sources).
void Point_at_gateway(const std::string& base) {
    const std::string old_base = Config.Feed_server;
    Point_servers_at(base);
    Config.Brand_web_server = Server_address(base, "Nimbrel");
    Home.Metar_str = Rebased_address(Home.Metar_str.str(), old_base, base);
}

void Show_gateway_note(const QString& note) {
    if (note.isEmpty() && Gateway_note.empty()) return;
    Gateway_note = note.toStdString();
    Show_status_note(note);
}

}  // namespace

void Start_live_gateway(const QString& data_dir) {
    if (!Use_live_gateway(Config.Weather_source, Servers_from_environment([](const char* name) {
            return static_cast<const char*>(std::getenv(name));
        })))
        return;
    const QString program = Find_gateway();
    if (program.isEmpty()) {
        Show_gateway_note(QStringLiteral("Live weather is not installed (nimbrel_gateway was not found); "
                                         "set source=servers in nimbrel.conf to use weather servers"));
        return;
    }
    Config.Brand_site_name = Config.Live_brand_site_name;
    Config.Service_site_name = Config.Live_service_site_name;
    Gateway = std::make_unique<Live_gateway>(
        program, QDir(data_dir).filePath(QStringLiteral("live_gateway.port")),
        Live_gateway::Callbacks{Point_at_gateway, Show_gateway_note});
    Gateway->Start();
}

void Show_live_gateway_note() {
    if (!Gateway_note.empty()) Show_status_note(QString::fromStdString(Gateway_note));
}

void Stop_live_gateway() { Gateway.reset(); }

qint64 Live_gateway_process_id() { return Gateway ? Gateway->Process_id() : 0; }
