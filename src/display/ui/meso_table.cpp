/*
 * Brings the stations view up to date from the conditions records. The records are ordered first,
 * then the table, its summary line and its height are set while the panel's painting is off and
 * the placeholder stands in for the table. Records and columns count from 1 but Qt's cells from 0,
 * so the code shifts by one wherever the two meet. Cell text and tints come from Make_meso_cells,
 * and the rule that picks a text colour for a tint is applied again when the palette changes.
 */
#include "display/ui/meso_table.h"

#include <QBrush>
#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QTableWidget>
#include <algorithm>

#include "base/shell.h"
#include "base/window_geometry.h"
#include "display/meso_cells.h"
#include "display/meso_order.h"
#include "display/ui/meso_table_view.h"
#include "display/ui/net_controls.h"
#include "feed/records.h"
#include "platform/controls.h"
#include "platform/panel_handles.h"
#include "platform/panels.h"

namespace {

// The room around the table.
constexpr int Margin = 8;
// An empty table keeps room for a few rows, where the placeholder says why.
constexpr int Min_shown_rows = 3;

const char* const Updating_text = "Updating the station list...";
const char* const Empty_text = "No stations reported near this location.";

// The last test takes in Col_wind and every column after it, so a column added at the end is
// right-aligned without a change here.
bool Number_column(int column) {
    return column == Col_distance || column == Col_temp || column == Col_dewpoint ||
           column == Col_humidity || column >= Col_wind;
}

// Items are made once per row and then only have their text and tint
// changed, which Qt skips when nothing changed.
void Add_items(QTableWidget* table, int from_row, int to_row) {
    for (int row = from_row; row < to_row; ++row)
        for (int col = 1; col <= Meso_columns; ++col) {
            auto* item = new QTableWidgetItem;
            // Leaving out the editable flag keeps a double-click from opening an editor in the
            // cell.
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setTextAlignment(Qt::AlignVCenter |
                                   (Number_column(col) ? Qt::AlignRight : Qt::AlignLeft));
            // The table owns the item from here on and deletes it when its row is removed, so a
            // shorter list needs no clean-up.
            table->setItem(row, col - 1, item);
        }
}

void Fill_row(QTableWidget* table, int row, const StationData& station) {
    Meso_cells cells;
    Make_meso_cells(station, cells);
    // The mask drops the alpha byte and leaves a plain 0xRRGGBB number, the same form that
    // Fit_tint_text_colours passes on.
    const int palette_text = static_cast<int>(table->palette().color(QPalette::Text).rgb() & 0xFFFFFF);
    for (int col = 1; col <= Meso_columns; ++col) {
        // The pointer is not tested, so Add_items must have covered this row before.
        QTableWidgetItem* item = table->item(row, col - 1);
        item->setText(From_bytes(cells.text[col]));
        // A screen reader says what the dashes mean.
        item->setData(Qt::AccessibleTextRole, cells.text[col] == "---"
                                                  ? QVariant(QStringLiteral("not reported"))
                                                  : QVariant());
        if (cells.tint[col] == No_tint) continue;
        item->setBackground(QColor::fromRgb(static_cast<QRgb>(cells.tint[col])));
        item->setForeground(
            QColor::fromRgb(static_cast<QRgb>(Meso_text_colour(cells.tint[col], palette_text))));
    }
}

void Fill_table(QTableWidget* table) {
    const int old_rows = table->rowCount();
    table->setRowCount(Conditions.No_rows);
    // Only rows that are new get items: going from 5 to 8 stations fills rows 5 to 7, while going
    // from 8 to 5 adds none.
    if (Conditions.No_rows > old_rows) Add_items(table, old_rows, Conditions.No_rows);
    Show_meso_captions(table);
    for (int i = 1; i <= Conditions.No_rows; ++i) Fill_row(table, i - 1, Conditions.MesoData[i]);
}

void Set_summary() {
    QString text;
    if (Conditions.No_rows == 1)
        text = QStringLiteral("1 station");
    else if (Conditions.No_rows > 1)
        text = QStringLiteral("%1 stations, nearest first").arg(Conditions.No_rows);
    if (Conditions.No_rows > 0) text += QStringLiteral("\nDouble-click a station for its history, a place for a street map");
    SetCtrlVal(Panels.PanelNet, net_panel::Summary, To_bytes(text));
}

// The table shows every row while they fit in the view; beyond that it
// scrolls. The placeholder covers the rows' area.
int Fit_table(QTableWidget* table) {
    // What is left of the view below the table's top edge, less the margin underneath.
    const int room = View_height - table->y() - Margin;
    const int rows = std::max(table->rowCount(), Min_shown_rows);
    // Two stations still get the height of three rows; when the rows need more than the room, the
    // room wins and the table scrolls.
    const int height = std::min(Meso_table_height_for(table, rows), room);
    if (table->height() != height) table->resize(table->width(), height);
    if (auto* placeholder = qobject_cast<QLabel*>(Ctrl(Panels.PanelNet, net_panel::Placeholder))) {
        // The height for no rows is two frame widths and the captions, so taking one off gives the
        // captions' lower edge. With a frame of 1 and captions of 40 that is 42 - 1 = 41.
        const int top = Meso_table_height_for(table, 0) - table->frameWidth();
        placeholder->setGeometry(table->x() + table->frameWidth(), table->y() + top,
                                 table->width() - 2 * table->frameWidth(),
                                 height - top - table->frameWidth());
    }
    // As the height is at most the room, this sum cannot exceed View_height.
    return table->y() + height + Margin;
}

}  // namespace

void Fit_tint_text_colours(QTableWidget* table) {
    const int palette_text = static_cast<int>(table->palette().color(QPalette::Text).rgb() & 0xFFFFFF);
    for (int row = 0; row < table->rowCount(); ++row)
        for (int col = 0; col < table->columnCount(); ++col) {
            QTableWidgetItem* item = table->item(row, col);
            // A cell without a brush was never tinted and keeps the palette's own text colour.
            if (!item || item->background().style() == Qt::NoBrush) continue;
            const int tint = static_cast<int>(item->background().color().rgb() & 0xFFFFFF);
            item->setForeground(QColor::fromRgb(static_cast<QRgb>(Meso_text_colour(tint, palette_text))));
        }
}

void Update_meso_table() {
    Order_meso_data();
    QTableWidget* table = Meso_table();
    if (!table) return;
    QWidget* panel = Panel_widget(Panels.PanelNet);

    // Nothing is drawn until the rebuild is over: no half-filled rows, no flicker.
    const bool had_focus = table->hasFocus();
    panel->setUpdatesEnabled(false);
    SetCtrlVal(Panels.PanelNet, net_panel::Placeholder, Updating_text);
    Set_ctrl_visible(Panels.PanelNet, net_panel::Placeholder, true);
    table->hide();

    Fill_table(table);
    Set_summary();
    Fit_table(table);
    Shell().Resize_panel();

    table->show();
    if (Conditions.No_rows > 0) {
        Set_ctrl_visible(Panels.PanelNet, net_panel::Placeholder, false);
    } else {
        SetCtrlVal(Panels.PanelNet, net_panel::Placeholder, Empty_text);
        if (auto* placeholder = Ctrl(Panels.PanelNet, net_panel::Placeholder)) placeholder->raise();
    }
    if (had_focus) table->setFocus();
    // Each path after painting was switched off has to reach this line; a return in between would
    // leave the panel frozen.
    panel->setUpdatesEnabled(true);
}

// Asking for the height also resizes the table and its placeholder; without a table the answer is
// the full view height.
int Stations_table_height() {
    QTableWidget* table = Meso_table();
    if (!table) return View_height;
    return Fit_table(table);
}
