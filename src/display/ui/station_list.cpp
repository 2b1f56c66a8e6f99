/*
 * Fills the live panel's station selector from the feed's rows and opens a help page in the
 * browser.
 */
#include "display/ui/station_list.h"

#include <QComboBox>
#include <QSignalBlocker>

#include "brand/ui/brand.h"
#include "display/station_choice.h"
#include "display/ui/live_controls.h"
#include "feed/records.h"
#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/panel_handles.h"

void Update_station_list() {
    auto* selector = qobject_cast<QComboBox*>(Ctrl(Panels.PanelLive, live_panel::Station_selector));
    // Keeps clear() and addItem() from signalling a selection change while the list is rebuilt; a
    // null selector is accepted.
    const QSignalBlocker quiet(selector);
    if (selector) selector->clear();
    for (int i = 1; i <= Conditions.No_rows; ++i) {
        // Built even without a selector, because Station_label may also fill in the record's place
        // name.
        const std::string label = Station_label(Conditions.MesoData[i]);
        if (selector) selector->addItem(From_bytes(label), i);
    }
}

int International_stations(int, const char*) {
    Open_web_address(Brand_url_base() + "about/faq/international_cities.asp");
    return 0;
}
