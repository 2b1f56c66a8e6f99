/*
 * Sets up the stations table when it is first asked for and routes its input. One list of column
 * descriptions drives the captions, the spoken captions, the starting widths and the choice of
 * digit font. A property on the widget records that set-up is done, so the event filter and the
 * delegate are not installed twice. Double-clicks and Enter go to Mesonet_table_callback with row
 * and column counted from 1, and a palette change goes to Fit_tint_text_colours.
 */
#include "display/ui/meso_table_view.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolTip>
#include <algorithm>

#include "feed/parameters.h"
#include "display/meso_cells.h"
#include "display/ui/meso_table.h"
#include "display/ui/net_controls.h"
#include "platform/controls.h"
#include "platform/panel_handles.h"

namespace {

struct Column_look {
    const char* caption;
    const char* spoken;   // the caption in words, for assistive technology
    int param_row;        // its unit label is the caption's second line; 0: `second` instead
    const char* second;   // fixed second line, or nullptr
    // Measured once at set-up to give the column its width; a longer value is elided until the
    // column is widened.
    const char* widest;   // the widest text the column usually shows
    bool number;          // right-aligned, figures of equal width
};

// Indexed by column (1 to 12); the place column takes the width left over.
const Column_look columns[Meso_columns + 1] = {
    {},
    {"Station", "Station", 0, nullptr, "KAZCOPPE56", false},
    {"Observed", "Observed", 0, nullptr, "12:59:59 PM", true},
    {"Place", "Place", 0, nullptr, "", false},
    {"Distance", "Distance", Param_distance, nullptr, "99.99", true},
    {"Temp", "Temperature", Param_temperature, nullptr, "-99.9", true},
    {"Dew Pt", "Dew point", Param_dewpoint, nullptr, "-99", true},
    {"Humidity", "Humidity", Param_humidity, nullptr, "100", true},
    {"Wind", "Wind from", 0, "from", "WNW", false},
    {"Wind", "Wind speed", Param_wind_speed, nullptr, "999", true},
    {"Gust", "Gust", Param_wind_speed, nullptr, "999", true},
    {"Pressure", "Pressure", Param_barometer, nullptr, "9999", true},
    {"Rain", "Rain rate", Param_rain_rate, nullptr, "9.99", true},
};

// Added to the width at set-up and taken off again in Cut_text_tip, so both agree on when a text
// fits.
constexpr int Cell_padding = 10;  // text margins of a cell, both sides together

QString Caption(int column) {
    const Column_look& c = columns[column];
    QString text = QString::fromLatin1(c.caption);
    // A unit row takes precedence over the fixed line. A null or empty second line adds no line
    // break, so "Station" stays on one line while the wind direction reads "Wind" over "from".
    const char* second = c.param_row ? Unit_label(c.param_row) : c.second;
    if (second && *second) text += QLatin1Char('\n') + From_bytes(second);
    return text;
}

// "Temperature, °F": what a screen reader says for the caption's two lines.
QString Spoken_caption(int column) {
    const Column_look& c = columns[column];
    QString text = QString::fromLatin1(c.spoken);
    if (c.param_row && *Unit_label(c.param_row))
        text += QStringLiteral(", ") + From_bytes(Unit_label(c.param_row));
    return text;
}

// Compares the widths of 1 to 9 with that of 0; one difference is enough to call the digits
// proportional.
bool Equal_width_digits(const QFont& font) {
    const QFontMetrics fm(font);
    const int zero = fm.horizontalAdvance(QLatin1Char('0'));
    for (char d = '1'; d <= '9'; ++d)
        if (fm.horizontalAdvance(QLatin1Char(d)) != zero) return false;
    return true;
}

// Draws numbers in a font whose digits share one width, so figures line up
// down a column and do not shift when a reading changes. Used only when the
// desktop's font has proportional digits.
class Digits_delegate : public QStyledItemDelegate {
public:
    Digits_delegate(const QFont& font, QObject* parent)
        : QStyledItemDelegate(parent), font_(font), metrics_(font) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        // Set after the base call, which fills the option from the model and could put another
        // font back. The metrics have to change with the font, since text is measured with them.
        option->font = font_;
        option->fontMetrics = metrics_;
    }

private:
    QFont font_;
    QFontMetrics metrics_;
};

void Use_equal_width_digits(QTableWidget* table) {
    if (Equal_width_digits(table->font())) return;
    QFont digits = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The system's fixed font comes with a size of its own, so it is given the table's.
    digits.setPointSizeF(table->font().pointSizeF());
    // The table is the parent and deletes the delegate; setting it for a column does not hand over
    // ownership. One delegate serves all the number columns.
    auto* delegate = new Digits_delegate(digits, table);
    for (int col = 1; col <= Meso_columns; ++col)
        if (columns[col].number) table->setItemDelegateForColumn(col - 1, delegate);
}

// Left double-click and Enter open a cell's page; a cell whose text is cut
// off shows it whole as its tooltip.
class Table_events : public QObject {
public:
    // As a child of the table the filter goes away with it, so the plain pointer does not outlive
    // its target.
    explicit Table_events(QTableWidget* table) : QObject(table), table_(table) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonDblClick: {
                auto* mouse = static_cast<QMouseEvent*>(event);
                // Mouse and tooltip events arrive at the viewport, keys and palette changes at the
                // table itself. The filter therefore sits on both, and each case checks which one
                // sent the event.
                if (watched != table_->viewport() || mouse->button() != Qt::LeftButton) break;
                const QModelIndex index = table_->indexAt(mouse->position().toPoint());
                if (index.isValid()) Mesonet_table_callback(index.row() + 1, index.column() + 1);
                // The event ends here even when no cell was hit, so the table does no double-click
                // handling of its own.
                return true;
            }
            case QEvent::KeyPress: {
                auto* key = static_cast<QKeyEvent*>(event);
                if (watched != table_ || (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter))
                    break;
                const QModelIndex index = table_->currentIndex();
                if (index.isValid()) Mesonet_table_callback(index.row() + 1, index.column() + 1);
                return true;
            }
            case QEvent::PaletteChange:
                // The event is not consumed, because the table still has to take in the new
                // palette itself.
                if (watched == table_) Fit_tint_text_colours(table_);
                break;
            case QEvent::ToolTip:
                if (watched == table_->viewport()) return Cut_text_tip(static_cast<QHelpEvent*>(event));
                break;
            default: break;
        }
        return false;
    }

private:
    // A text counts as cut off when it is wider than its column less the padding: in a column of
    // 100 pixels the room is 90, so a text of 95 gets a tip. Over a text that fits, or outside the
    // cells, a tip still showing is hidden.
    bool Cut_text_tip(QHelpEvent* help) {
        const QModelIndex index = table_->indexAt(help->pos());
        const QString text = index.data().toString();
        const int room = table_->columnWidth(index.column()) - Cell_padding;
        if (index.isValid() && table_->fontMetrics().horizontalAdvance(text) > room)
            QToolTip::showText(help->globalPos(), text, table_->viewport());
        else
            QToolTip::hideText();
        return true;
    }

    QTableWidget* table_;
};

void Set_up(QTableWidget* table) {
    // Marked before the rest, so a call to Meso_table during set-up would return the table instead
    // of starting over.
    table->setProperty("nimbrel_ready", true);
    // Row numbers serve as indexes into the records, so sorting inside the table would make a
    // click open the wrong station.
    table->setSortingEnabled(false);
    table->setColumnCount(Meso_columns);
    table->setWordWrap(false);
    table->setTextElideMode(Qt::ElideRight);
    table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);

    const QFontMetrics fm(table->font());
    QHeaderView* rows = table->verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setMinimumSectionSize(1);
    // The row height follows the font: 16 pixels of text give rows of 22. Meso_table_height_for
    // relies on all rows having this height.
    rows->setDefaultSectionSize(fm.height() + 6);

    for (int col = 1; col <= Meso_columns; ++col) {
        auto* item = table->horizontalHeaderItem(col - 1);
        // Header items are made where the table has none, because Show_meso_captions passes over a
        // missing one.
        if (!item) table->setHorizontalHeaderItem(col - 1, item = new QTableWidgetItem);
        item->setTextAlignment(Qt::AlignCenter);
    }
    Show_meso_captions(table);

    QHeaderView* header = table->horizontalHeader();
    const QFontMetrics header_fm(header->font());
    header->setSectionResizeMode(QHeaderView::Interactive);
    for (int col = 1; col <= Meso_columns; ++col) {
        if (col == Col_place) continue;
        // The width starts from the widest usual text and grows to the longest caption line, each
        // measured in its own font. A text of 60 and a caption of 72 give 72 + 10 = 82 pixels.
        int width = fm.horizontalAdvance(QString::fromLatin1(columns[col].widest));
        for (const QString& line : Caption(col).split(QLatin1Char('\n')))
            width = std::max(width, header_fm.horizontalAdvance(line));
        table->setColumnWidth(col - 1, width + Cell_padding);
    }
    // Has to follow the call that makes all sections interactive, which would otherwise undo the
    // stretch.
    header->setSectionResizeMode(Col_place - 1, QHeaderView::Stretch);

    Use_equal_width_digits(table);
    auto* events = new Table_events(table);
    table->installEventFilter(events);
    table->viewport()->installEventFilter(events);
}

}  // namespace

// The mark belongs to the widget and not to the program, so a table created anew gets its own
// set-up.
QTableWidget* Meso_table() {
    auto* table = qobject_cast<QTableWidget*>(Ctrl(Panels.PanelNet, net_panel::Table));
    if (table && !table->property("nimbrel_ready").toBool()) Set_up(table);
    return table;
}

void Show_meso_captions(QTableWidget* table) {
    // The caption's own lines for the eye, the words for the ear.
    for (int col = 1; col <= Meso_columns; ++col)
        if (auto* item = table->horizontalHeaderItem(col - 1)) {
            item->setText(Caption(col));
            item->setData(Qt::AccessibleTextRole, Spoken_caption(col));
        }
}

int Meso_table_height_for(QTableWidget* table, int rows) {
    const QHeaderView* header = table->horizontalHeader();
    // The larger of the two is used, so a minimum height set on the header counts even when its
    // captions need less.
    const int header_height = std::max(header->minimumHeight(), header->sizeHint().height());
    // With a frame of 1, captions of 40 and rows of 22, three rows need 2 + 40 + 66 = 108 pixels.
    return 2 * table->frameWidth() + header_height +
           rows * table->verticalHeader()->defaultSectionSize();
}
