// The recorded-readings view, kept in a module of its own: the plotting
// library it draws with (and the OpenGL libraries that come with it) is mapped
// into the program only when the user first opens the view. It gets
// everything it shows through History_view_input and keeps nothing of the
// program's. Main thread only.
#include <QAbstractTableModel>
#include <QApplication>
#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QTabWidget>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <limits>

#include "history/history_view_input.h"

namespace {

struct Plot_line {
    std::size_t column;
    const char* name;
    QColor light, dark;
};

struct Plot {
    const char* title;
    std::vector<Plot_line> lines;
};

// Colours chosen to keep 3:1 against the plot's background in both palettes.
const std::vector<Plot>& Plots() {
    static const std::vector<Plot> plots = {
        {"Temperature", {{Hist_temperature, "Temperature", QColor(0xC0, 0x28, 0x1E), QColor(0xFF, 0x8A, 0x80)},
                         {Hist_dew_point, "Dew point", QColor(0x1E, 0x7B, 0x34), QColor(0x8C, 0xE0, 0x9A)}}},
        {"Pressure", {{Hist_pressure, "Pressure", QColor(0x1F, 0x4E, 0xA8), QColor(0x8F, 0xB8, 0xFF)}}},
        {"Wind", {{Hist_wind_speed, "Wind", QColor(0x1F, 0x4E, 0xA8), QColor(0x8F, 0xB8, 0xFF)},
                  {Hist_wind_gust, "Gusts", QColor(0xB3, 0x52, 0x00), QColor(0xFF, 0xB8, 0x6B)}}},
        {"Humidity", {{Hist_humidity, "Humidity", QColor(0x00, 0x6D, 0x77), QColor(0x7F, 0xDB, 0xE3)}}},
        {"Rain rate", {{Hist_rain_rate, "Rain rate", QColor(0x3A, 0x3A, 0xA8), QColor(0xA8, 0xA8, 0xFF)}}},
    };
    return plots;
}

const char* Span_name(History_span span) {
    switch (span) {
        case History_span::Day: return "last 24 hours";
        case History_span::Week: return "last 7 days";
        case History_span::Month: return "last 30 days";
        case History_span::Year: return "last year";
    }
    return "";
}

QString Date_style(const History_view_input& in) {
    return in.date_format == 1 ? QStringLiteral("dd/MM/yy") : QStringLiteral("MM/dd/yy");
}
QString Time_style(const History_view_input& in) {
    return in.time_format == 1 ? QStringLiteral("HH:mm") : QStringLiteral("h:mm AP");
}

QString Shown(const History_view_input& in, std::size_t column, double received) {
    if (std::isnan(received)) return QString();
    return QString::number(in.convert(column, received), 'f', in.units[column].decimals);
}

// The span's rows as a table: time, then every reading in the user's units.
class Rows_model final : public QAbstractTableModel {
public:
    explicit Rows_model(const History_view_input& in, QObject* parent) : QAbstractTableModel(parent), in_(in) {}
    void Set(std::vector<History_row> rows) {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
    }
    const std::vector<History_row>& Rows() const { return rows_; }
    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(History_column_count) + 1;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid()) return QVariant();
        const History_row& row = rows_[static_cast<std::size_t>(index.row())];
        if (index.column() == 0)
            return QDateTime::fromSecsSinceEpoch(row.obs_time)
                .toString(Date_style(in_) + QLatin1Char(' ') + Time_style(in_));
        const std::size_t c = static_cast<std::size_t>(index.column() - 1);
        return Shown(in_, c, row.value[c]);
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return QAbstractTableModel::headerData(section, orientation, role);
        if (section == 0) return QStringLiteral("Time");
        const std::size_t c = static_cast<std::size_t>(section - 1);
        QString name = QString::fromLatin1(History_columns[c].name).replace(QLatin1Char('_'), QLatin1Char(' '));
        name[0] = name[0].toUpper();
        const QString unit = QString::fromStdString(in_.units[c].label);
        return unit.isEmpty() ? name : name + QStringLiteral(" (") + unit + QLatin1Char(')');
    }

private:
    const History_view_input& in_;
    std::vector<History_row> rows_;
};

class History_view final : public QWidget {
public:
    History_view(const History_view_input& in, QWidget* parent) : QWidget(parent, Qt::Window), in_(in) {
        setWindowTitle(QStringLiteral("Recorded Readings - Nimbrel"));
        setObjectName(QStringLiteral("recorded_readings"));
        resize(760, 560);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(8, 8, 8, 8);
        layout->setSpacing(8);
        auto* top = new QHBoxLayout;
        auto* station_label = new QLabel(QStringLiteral("&Station:"), this);
        station_ = new QComboBox(this);
        station_->setObjectName(QStringLiteral("station"));
        station_label->setBuddy(station_);
        for (const History_view_station& s : in_.stations)
            station_->addItem(QString::fromStdString(s.label), QString::fromStdString(s.id));
        station_->setToolTip(QStringLiteral("The station whose recorded readings are shown"));
        auto* span_label = new QLabel(QStringLiteral("S&pan:"), this);
        span_ = new QComboBox(this);
        span_->setObjectName(QStringLiteral("span"));
        span_label->setBuddy(span_);
        for (History_span s : History_spans) span_->addItem(QString::fromLatin1(Span_name(s)));
        span_->setCurrentIndex(std::clamp(in_.span, 0, span_->count() - 1));
        span_->setToolTip(QStringLiteral("How far back the plots reach"));
        auto* export_button = new QPushButton(QStringLiteral("&Export..."), this);
        export_button->setObjectName(QStringLiteral("export"));
        export_button->setToolTip(QStringLiteral("Save the shown station and span as a CSV file"));
        top->addWidget(station_label);
        top->addWidget(station_, 1);
        top->addWidget(span_label);
        top->addWidget(span_);
        top->addWidget(export_button);
        layout->addLayout(top);

        tabs_ = new QTabWidget(this);
        tabs_->setObjectName(QStringLiteral("plots"));
        for (const Plot& p : Plots()) {
            auto* view = new QChartView(new QChart, tabs_);
            view->setRenderHint(QPainter::Antialiasing);
            view->setFocusPolicy(Qt::StrongFocus);
            views_.push_back(view);
            tabs_->addTab(view, QString::fromLatin1(p.title));
        }
        table_ = new QTableView(tabs_);
        table_->setObjectName(QStringLiteral("table"));
        table_->setAccessibleName(QStringLiteral("Recorded readings as a table"));
        model_ = new Rows_model(in_, table_);
        table_->setModel(model_);
        table_->verticalHeader()->hide();
        table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
        auto* copy = new QShortcut(QKeySequence::Copy, table_, nullptr, nullptr, Qt::WidgetShortcut);
        connect(copy, &QShortcut::activated, this, [this] { Copy_selection(); });
        tabs_->addTab(table_, QStringLiteral("&Table"));
        layout->addWidget(tabs_, 1);
        status_ = new QLabel(this);
        status_->setObjectName(QStringLiteral("summary"));
        layout->addWidget(status_);

        connect(station_, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { Show(); });
        connect(span_, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { Show(); });
        connect(export_button, &QPushButton::clicked, this, [this] { Export(); });
        connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) { Shown_tab(index); });
        Show();
    }

private:
    History_span Span() const { return History_spans[std::max(0, span_->currentIndex())]; }
    std::string Station() const { return station_->currentData().toString().toStdString(); }

    bool Dark() const { return palette().color(QPalette::Window).lightness() < 128; }

    QString Axis_format() const {
        switch (Span()) {
            case History_span::Day: return Time_style(in_);
            case History_span::Week:
            case History_span::Month: return Date_style(in_).left(5) + QLatin1Char(' ') + Time_style(in_);
            case History_span::Year: return Date_style(in_);
        }
        return Time_style(in_);
    }

    // The span's rows for the table and the export, read once a span when
    // first asked for: the long spans are plotted from the file's groups, and
    // their first plot does not wait for a year of rows.
    void Read_rows() {
        if (rows_read_) return;
        model_->Set(in_.rows ? in_.rows(Station(), from_, in_.now + 1) : std::vector<History_row>{});
        rows_read_ = true;
    }

    // The groups of the shown span holding plot `p`'s readings.
    History_groups Read_groups(std::size_t p) {
        std::vector<std::size_t> columns;
        for (const Plot_line& line : Plots()[p].lines) columns.push_back(line.column);
        if (in_.groups) return in_.groups(Station(), from_, from_ + plan_.length, plan_.bucket, columns);
        Read_rows();
        return Group_rows(model_->Rows(), from_, from_ + plan_.length, plan_.bucket);
    }

    // Reads the span and draws it: a day's every reading in every plot at
    // once; a longer span's groups for the plot shown, and for each other
    // plot when it is first shown, so that the first plot waits only for
    // its own readings.
    void Show() {
        plan_ = Plan_for(Span());
        from_ = Span_start(plan_, in_.now);
        rows_read_ = false;
        model_->Set({});
        drawn_.assign(Plots().size(), false);
        // A day's readings are drawn smoothed. The bands of the longer spans
        // have about a point a pixel, where smoothing shows little and costs
        // most of the time a plot takes to paint (a year's filled bands, above
        // all).
        for (QChartView* view : views_) view->setRenderHint(QPainter::Antialiasing, plan_.bucket == 0);
        std::size_t observations = 0;
        if (plan_.bucket > 0) {
            const int current = tabs_->currentIndex();
            const std::size_t first = current >= 0 && static_cast<std::size_t>(current) < Plots().size()
                                          ? static_cast<std::size_t>(current)
                                          : 0;
            const History_groups groups = Read_groups(first);
            for (const History_group& g : groups) observations += static_cast<std::size_t>(g.observations);
            Draw(first, groups);
            for (std::size_t p = 0; p < Plots().size(); ++p)
                if (p != first) Clear(p);
            if (tabs_->currentWidget() == table_) Read_rows();
        } else {
            Read_rows();
            observations = model_->Rows().size();
            for (std::size_t p = 0; p < Plots().size(); ++p) Draw(p, {});
        }
        status_->setText(QStringLiteral("%1 observations of %2, %3%4")
                             .arg(observations)
                             .arg(station_->currentText())
                             .arg(QString::fromLatin1(Span_name(Span())))
                             .arg(plan_.bucket > 0 ? (plan_.bucket == 3600 ? QStringLiteral("; bands show each hour's lowest and highest")
                                                                           : QStringLiteral("; bands show each day's lowest and highest"))
                                                   : QString()));
    }

    // Shows a plot of the span that is not drawn yet as the tab it is.
    void Shown_tab(int index) {
        if (tabs_->widget(index) == table_) {
            Read_rows();
            return;
        }
        if (index < 0 || static_cast<std::size_t>(index) >= drawn_.size() || drawn_[static_cast<std::size_t>(index)]) return;
        const std::size_t p = static_cast<std::size_t>(index);
        Draw(p, Read_groups(p));
    }

    // A plot left to be drawn when first shown: empty, named for the span.
    void Clear(std::size_t p) {
        QChart* chart = views_[p]->chart();
        chart->removeAllSeries();
        for (QAbstractAxis* axis : chart->axes()) {
            chart->removeAxis(axis);
            delete axis;
        }
        views_[p]->setAccessibleName(QStringLiteral("%1 plot, %2").arg(QString::fromLatin1(Plots()[p].title),
                                                                       QString::fromLatin1(Span_name(Span()))));
        views_[p]->setAccessibleDescription(QString());
    }

    // Draws plot `p` of the span: from the day's rows, or from `groups`.
    void Draw(std::size_t p, const History_groups& groups) {
        const Span_plan& plan = plan_;
        drawn_[p] = true;
        const Plot& plot = Plots()[p];
        QChart* chart = views_[p]->chart();
        chart->removeAllSeries();
        for (QAbstractAxis* axis : chart->axes()) {
            chart->removeAxis(axis);
            delete axis;
        }
        const bool dark = Dark();
        chart->setTheme(dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
        chart->setBackgroundBrush(palette().color(QPalette::Base));
        chart->setMargins(QMargins(4, 4, 4, 4));
        chart->legend()->setAlignment(Qt::AlignTop);
        chart->legend()->setLabelColor(palette().color(QPalette::Text));
        auto* x = new QDateTimeAxis(chart);
        x->setFormat(Axis_format());
        x->setRange(QDateTime::fromSecsSinceEpoch(from_), QDateTime::fromSecsSinceEpoch(in_.now));
        x->setTickCount(7);
        auto* y = new QValueAxis(chart);
        const std::size_t unit_column = plot.lines.front().column;
        y->setTitleText(QString::fromStdString(in_.units[unit_column].label));
        for (QAbstractAxis* axis : {static_cast<QAbstractAxis*>(x), static_cast<QAbstractAxis*>(y)}) {
            axis->setLabelsColor(palette().color(QPalette::Text));
            axis->setTitleBrush(palette().color(QPalette::Text));
        }
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(y, Qt::AlignLeft);
        double low = std::numeric_limits<double>::infinity(), high = -low;
        int points = 0;
        for (const Plot_line& line : plot.lines) {
            const QColor colour = dark ? line.dark : line.light;
            const Plot_runs runs = plan.bucket > 0 ? Plot_groups(groups, line.column, plan)
                                                   : Plot_series(model_->Rows(), line.column, from_, plan);
            bool first = true;
            for (const std::vector<Band_point>& run : runs) {
                auto* mean = new QLineSeries(chart);
                mean->setName(QString::fromLatin1(line.name));
                QPen pen(colour);
                pen.setWidthF(1.6);
                mean->setPen(pen);
                QLineSeries* upper = nullptr;
                QLineSeries* lower = nullptr;
                if (plan.bucket > 0) {
                    upper = new QLineSeries(chart);
                    lower = new QLineSeries(chart);
                }
                for (const Band_point& b : run) {
                    const double ms = static_cast<double>(b.t + plan.bucket / 2) * 1000.0;
                    const double m = in_.convert(line.column, b.mean);
                    const double lo = in_.convert(line.column, b.min), hi = in_.convert(line.column, b.max);
                    mean->append(ms, m);
                    if (upper) {
                        upper->append(ms, hi);
                        lower->append(ms, lo);
                    }
                    low = std::min(low, lo);
                    high = std::max(high, hi);
                    ++points;
                }
                if (upper) {
                    auto* band = new QAreaSeries(upper, lower);
                    band->setName(QString::fromLatin1(line.name) + QStringLiteral(" range"));
                    QColor fill = colour;
                    fill.setAlpha(70);
                    band->setBrush(fill);
                    band->setPen(Qt::NoPen);
                    chart->addSeries(band);
                    band->attachAxis(x);
                    band->attachAxis(y);
                    chart->legend()->markers(band).value(0)->setVisible(false);
                }
                chart->addSeries(mean);
                mean->attachAxis(x);
                mean->attachAxis(y);
                if (!first) chart->legend()->markers(mean).value(0)->setVisible(false);
                first = false;
                const std::size_t column = line.column;
                const QString name = QString::fromLatin1(line.name);
                connect(mean, &QLineSeries::hovered, this, [this, column, name](const QPointF& at, bool over) {
                    if (!over) {
                        QToolTip::hideText();
                        return;
                    }
                    const QDateTime t = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(at.x()));
                    QToolTip::showText(QCursor::pos(),
                                       QStringLiteral("%1 %2\n%3: %4 %5")
                                           .arg(t.toString(Date_style(in_)), t.toString(Time_style(in_)), name)
                                           .arg(at.y(), 0, 'f', in_.units[column].decimals)
                                           .arg(QString::fromStdString(in_.units[column].label)),
                                       views_.front());
                });
            }
        }
        if (points == 0) {
            y->setRange(0, 1);
            chart->setTitle(QStringLiteral("No readings recorded in this span"));
        } else {
            const double pad = std::max(0.5, (high - low) * 0.08);
            // Readings that are never below zero (wind, humidity, rain) keep
            // zero as the axis's foot.
            y->setRange(low >= 0 ? std::max(0.0, low - pad) : low - pad, high + pad);
            y->applyNiceNumbers();
            chart->setTitle(QString());
        }
        chart->setTitleBrush(palette().color(QPalette::Text));
        views_[p]->setAccessibleName(QStringLiteral("%1 plot, %2").arg(QString::fromLatin1(plot.title),
                                                                       QString::fromLatin1(Span_name(Span()))));
        views_[p]->setAccessibleDescription(
            points == 0 ? QStringLiteral("No readings recorded in this span; the Table tab lists the readings.")
                        : QStringLiteral("From %1 to %2 %3; the Table tab lists the readings.")
                              .arg(low, 0, 'f', in_.units[unit_column].decimals)
                              .arg(high, 0, 'f', in_.units[unit_column].decimals)
                              .arg(QString::fromStdString(in_.units[unit_column].label)));
    }

    // The selected cells as tab-separated lines, for pasting into a sheet.
    void Copy_selection() {
        QModelIndexList cells = table_->selectionModel()->selectedIndexes();
        if (cells.isEmpty()) return;
        std::sort(cells.begin(), cells.end());
        QString text;
        int row = cells.front().row();
        bool first = true;
        for (const QModelIndex& cell : cells) {
            if (cell.row() != row) {
                text += QLatin1Char('\n');
                row = cell.row();
                first = true;
            }
            if (!first) text += QLatin1Char('\t');
            text += cell.data().toString();
            first = false;
        }
        QApplication::clipboard()->setText(text + QLatin1Char('\n'));
    }

    void Export() {
        if (!in_.choose_export_file) return;
        const char* span_file[] = {"24h", "7d", "30d", "year"};
        const std::string suggested = "nimbrel-" + Station() + "-" + span_file[span_->currentIndex()] + ".csv";
        const std::string path = in_.choose_export_file(suggested);
        if (path.empty()) return;
        Read_rows();
        // Written whole under a temporary name and renamed, so a file of that
        // name is never left half written.
        QSaveFile file(QString::fromStdString(path));
        const std::string text = History_csv(model_->Rows());
        if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) ||
            !file.commit()) {
            if (in_.message) in_.message("Export", "The readings could not be saved in " + path + ": " + file.errorString().toStdString());
        }
    }

    History_view_input in_;
    QComboBox* station_ = nullptr;
    QComboBox* span_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    std::vector<QChartView*> views_;
    QTableView* table_ = nullptr;
    Rows_model* model_ = nullptr;
    bool rows_read_ = false;
    Span_plan plan_{};
    std::vector<bool> drawn_;
    QLabel* status_ = nullptr;
    std::int64_t from_ = 0;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) void* nimbrel_history_view_make(const History_view_input* input,
                                                                                   void* parent) {
    return new History_view(*input, static_cast<QWidget*>(parent));
}
