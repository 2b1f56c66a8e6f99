#include <QNetworkInformation>

#include "app/download_rules.h"
#include "app/ui/feeds.h"
#include "base/config.h"

namespace {

// Loads the platform's network information once; false when no backend loads
// (headless machines, no network manager), and the program then counts as
// connected.
bool Backend_loaded() {
    static const bool loaded = QNetworkInformation::loadDefaultBackend();
    return loaded && QNetworkInformation::instance() != nullptr;
}

Reachability Platform_reachability() {
    if (!Backend_loaded()) return Reachability::No_backend;
    switch (QNetworkInformation::instance()->reachability()) {
        case QNetworkInformation::Reachability::Disconnected: return Reachability::Disconnected;
        case QNetworkInformation::Reachability::Local: return Reachability::Local;
        case QNetworkInformation::Reachability::Site: return Reachability::Site;
        case QNetworkInformation::Reachability::Online: return Reachability::Online;
        case QNetworkInformation::Reachability::Unknown: break;
    }
    return Reachability::Unknown;
}

}  // namespace

int Connected_to_the_internet() {
    return Counts_as_connected(Platform_reachability(), Is_loopback_address(Config.Feed_server));
}
