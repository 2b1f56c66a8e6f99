/*
 * Draws the label's text itself, so that the digits keep fixed cells while the rest of QLabel's
 * behaviour stays. Lay_out is the one walk over the text: with an empty callback it only measures,
 * for Text_width, the size hints and the overflow test, and with a drawing callback it paints, so
 * measured and painted widths agree. paintEvent also compares the text with the last one drawn and
 * announces a change, since that is where a new text is noticed.
 */
#include "display/ui/readout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringView>
#include <QStyle>
#include <cmath>
#include <algorithm>

#include "display/reading_texts.h"
#include "platform/panel_loader.h"

namespace {

// ASCII digits only, the same ten that Digit_cell measures; digits of other scripts are laid out
// as ordinary runs.
bool Is_digit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

double Digit_cell(const QFontMetricsF& fm) {
    double widest = 0.0;
    for (char d = '0'; d <= '9'; ++d) widest = std::max(widest, fm.horizontalAdvance(QLatin1Char(d)));
    return widest;
}

// Calls draw(run, x, width) for each run of the text: one digit at a time in
// its cell, everything else in runs, so letters keep their kerning. Returns
// the whole width.
template <typename Draw>
double Lay_out(const QString& text, const QFontMetricsF& fm, Draw draw) {
    const double cell = Digit_cell(fm);
    double x = 0.0;
    qsizetype i = 0;
    while (i < text.size()) {
        if (Is_digit(text[i])) {
            draw(QStringView(text).mid(i, 1), x, cell);
            x += cell;
            ++i;
            continue;
        }
        // text[i] is not a digit here, so the run holds at least one character and the loop moves
        // on. "71.1" becomes cell, cell, run ".", cell: three cells plus the point's own width.
        qsizetype end = i;
        while (end < text.size() && !Is_digit(text[end])) ++end;
        const QStringView run = QStringView(text).mid(i, end - i);
        const double width = fm.horizontalAdvance(run.toString());
        draw(run, x, width);
        x += width;
        i = end;
    }
    return x;
}

}  // namespace

Readout::Readout(QWidget* parent) : QLabel(parent) { Install_reading_accessibility(); }

QString Readout::Reading_name() const {
    const std::string name = Readout_name(objectName().toStdString());
    if (!name.empty()) return QString::fromStdString(name);
    return toolTip().isEmpty() ? text() : toolTip();
}

QString Readout::Reading_text() const {
    return QString::fromStdString(Readout_reading_text(text().toStdString()));
}

int Readout::Text_width(const QString& text) const {
    const QFontMetricsF fm(font());
    // Rounded up, because a width cut from 41.2 to 41 would make paintEvent take the text as too
    // long and shorten it.
    return static_cast<int>(std::ceil(Lay_out(text, fm, [](QStringView, double, double) {})));
}

QSize Readout::sizeHint() const {
    const QMargins m = contentsMargins();
    const QFontMetrics fm(font());
    return {Text_width(text()) + m.left() + m.right() + 2 * margin(),
            fm.height() + m.top() + m.bottom() + 2 * margin()};
}

QSize Readout::minimumSizeHint() const { return sizeHint(); }

void Readout::paintEvent(QPaintEvent*) {
    // The first paint only records the text; later paints announce it when it differs, so repaints
    // of an unchanged text stay silent.
    if (!drawn_ || text() != announced_) {
        if (drawn_) Announce_reading(this, Reading_text());
        drawn_ = true;
        announced_ = text();
    }
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    const QRectF area = QRectF(contentsRect()).adjusted(margin(), margin(), -margin(), -margin());
    const QFontMetricsF fm(font());
    const QString shown = text();
    const double width = Lay_out(shown, fm, [](QStringView, double, double) {});
    if (width > area.width()) {
        // Too long for its place: cut with an ellipsis rather than mid-glyph.
        const QString cut = fm.elidedText(shown, Qt::ElideRight, area.width());
        painter.drawText(area, static_cast<int>(alignment()) & ~Qt::AlignHorizontal_Mask, cut);
        return;
    }

    // Swaps left and right in a right-to-left layout, so the tests below deal with sides as seen
    // on screen.
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    double left = area.left();
    if (align & Qt::AlignRight) left = area.right() - width;
    else if (align & Qt::AlignHCenter) left = area.left() + (area.width() - width) / 2.0;
    double top = area.top();
    if (align & Qt::AlignBottom) top = area.bottom() - fm.height();
    else if (align & Qt::AlignVCenter || !(align & Qt::AlignTop)) top = area.top() + (area.height() - fm.height()) / 2.0;
    const double baseline = top + fm.ascent();

    painter.setClipRect(contentsRect());
    Lay_out(shown, fm, [&](QStringView run, double x, double cell) {
        const double run_width = fm.horizontalAdvance(run.toString());
        // Centres a digit in its cell: one 5 wide in a cell of 8 moves right by 1.5. Other runs
        // get their own width as the cell, so they do not move.
        painter.drawText(QPointF(left + x + (cell - run_width) / 2.0, baseline), run.toString());
    });
}

void Register_readout_widget() {
    Panel_loader::Register_widget(QStringLiteral("Readout"),
                                  [](QWidget* parent) { return new Readout(parent); });
}
