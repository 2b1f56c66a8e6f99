/*
 * Turns a chosen cell into a web address and opens it: the identifier leads to the station's page
 * for the date in Clock, the place to a map at its coordinates. In other columns the address stays
 * empty and nothing opens.
 */
#include <QTableWidget>

#include "base/config.h"
#include "brand/ui/brand.h"
#include "display/meso_cells.h"
#include "display/station_links.h"
#include "display/ui/meso_table.h"
#include "display/ui/meso_table_view.h"
#include "feed/records.h"
#include "platform/controls.h"
#include "platform/desktop.h"

int Mesonet_table_callback(int row, int column) {
    QTableWidget* table = Meso_table();
    if (!table || row < 1 || row > table->rowCount()) return 0;
    std::string address;
    if (column == Col_id) {
        const QTableWidgetItem* cell = table->item(row - 1, column - 1);
        if (!cell) return 0;
        address = Station_history_address(Brand_url_base(), To_bytes(cell->text()), Clock.Yyyy, Clock.Month,
                                          Clock.Day);
    } else if (column == Col_place && row <= Conditions.No_rows) {
        // MesoData counts from 1 like this row, so no shift is needed.
        address = Street_map_address(Config.Street_map_server, Conditions.MesoData[row].lat,
                                     Conditions.MesoData[row].lon);
    }
    if (!address.empty()) Open_web_address(address);
    return 0;
}
