#include "platform/panel_state.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QSpinBox>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <vector>

#include "platform/panels.h"
#include "platform/settings_document.h"

namespace {

constexpr const char* Panels_key = "panels";

QString Aside_name(const QString& file) {
    QString aside = file + ".damaged";
    for (int n = 1; QFile::exists(aside); ++n) aside = file + ".damaged." + QString::number(n);
    return aside;
}

void Move_aside(const QString& file) { QFile::rename(file, Aside_name(file)); }

// The settings document. A missing file, or something other than a file in
// its place (then saving fails and says so), gives an empty one; a damaged
// file (unreadable JSON, values of the wrong shape, larger than any the
// program writes) is moved aside first.
QJsonObject Read_settings(const QString& file) {
    const QFileInfo info(file);
    if (!info.isFile()) return {};
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QJsonObject doc;
    const bool read = f.size() <= Max_settings_size && Read_settings_document(f.readAll(), doc);
    f.close();
    if (!read) {
        Move_aside(file);
        return {};
    }
    return doc;
}

bool Is_setting(const QWidget* w) {
    const QString name = w->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) return false;
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->isCheckable();
    if (auto* t = qobject_cast<const QPlainTextEdit*>(w)) return !t->isReadOnly();
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QListWidget*>(w) ||
           qobject_cast<const QAbstractSlider*>(w);
}

QJsonValue Items_of(const QWidget* w) {
    QJsonArray items;
    int index = -1;
    if (auto* c = qobject_cast<const QComboBox*>(w)) {
        for (int i = 0; i < c->count(); ++i)
            items.append(QJsonArray{c->itemText(i), QJsonValue::fromVariant(c->itemData(i))});
        index = c->currentIndex();
    } else if (auto* l = qobject_cast<const QListWidget*>(w)) {
        for (int i = 0; i < l->count(); ++i)
            items.append(QJsonArray{l->item(i)->text(),
                                    QJsonValue::fromVariant(l->item(i)->data(Qt::UserRole))});
        index = l->currentRow();
    }
    return QJsonObject{{"items", items}, {"index", index}};
}

QJsonValue Value_of(const QWidget* w) {
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    if (auto* t = qobject_cast<const QPlainTextEdit*>(w)) return t->toPlainText();
    if (auto* d = qobject_cast<const QDoubleSpinBox*>(w)) return d->value();
    if (auto* s = qobject_cast<const QSpinBox*>(w)) return s->value();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->isChecked() ? 1 : 0;
    if (auto* sl = qobject_cast<const QAbstractSlider*>(w)) return sl->value();
    return Items_of(w);
}

void Restore_items(QWidget* w, const QJsonObject& saved) {
    const QJsonArray items = saved.value("items").toArray();
    const int index = saved.value("index").toInt(-1);
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        c->clear();
        for (const auto& item : items)
            c->addItem(item.toArray().at(0).toString(), item.toArray().at(1).toVariant());
        c->setCurrentIndex(index < c->count() ? index : -1);
    } else if (auto* l = qobject_cast<QListWidget*>(w)) {
        l->clear();
        for (const auto& item : items) {
            auto* row = new QListWidgetItem(item.toArray().at(0).toString());
            row->setData(Qt::UserRole, item.toArray().at(1).toVariant());
            l->addItem(row);
        }
        l->setCurrentRow(index < l->count() ? index : -1);
    }
}

void Restore_value(QWidget* w, const QJsonValue& v) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(v.toString());
    else if (auto* t = qobject_cast<QPlainTextEdit*>(w)) t->setPlainText(v.toString());
    else if (auto* d = qobject_cast<QDoubleSpinBox*>(w)) d->setValue(v.toDouble());
    else if (auto* s = qobject_cast<QSpinBox*>(w)) s->setValue(v.toInt());
    else if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setChecked(v.toInt() != 0);
    else if (auto* sl = qobject_cast<QAbstractSlider*>(w)) sl->setValue(v.toInt());
    else if (v.isObject()) Restore_items(w, v.toObject());
}

// The panel's own setting controls: those of panels placed inside it are
// theirs, not its.
void Collect_settings(QWidget* parent, std::vector<QWidget*>& out) {
    for (QObject* child : parent->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || Panel_handle_of(w) != 0) continue;
        if (Is_setting(w)) out.push_back(w);
        Collect_settings(w, out);
    }
}

std::vector<QWidget*> Settings_of(QWidget* panel) {
    std::vector<QWidget*> out;
    Collect_settings(panel, out);
    return out;
}

// True when every saved value of `state` has the kind that its control in
// `settings` writes (a text for a text field, a number for a switch, ...).
bool Fits_controls(const QJsonObject& state, const std::vector<QWidget*>& settings) {
    for (const QWidget* w : settings) {
        const QJsonValue v = state.value(w->objectName());
        if (!v.isUndefined() && v.type() != Value_of(w).type()) return false;
    }
    return true;
}

std::function<void(const QString&)>& Save_failure_reporter() {
    static std::function<void(const QString&)> reporter;
    return reporter;
}

// True from a reported failure until a save succeeds again.
bool Save_failure_reported = false;

// Says once, on standard error and through the installed reporter, that the
// settings cannot be saved; saves that keep failing stay quiet.
void Report_save_failure(const QString& file, const QString& reason) {
    if (Save_failure_reported) return;
    Save_failure_reported = true;
    const QString message = QStringLiteral("Settings cannot be saved to %1: %2").arg(file, reason);
    std::fprintf(stderr, "nimbrel: %s\n", message.toLocal8Bit().constData());
    if (Save_failure_reporter()) Save_failure_reporter()(message);
}

}  // namespace

void Set_save_failure_reporter(std::function<void(const QString& message)> reporter) {
    Save_failure_reporter() = std::move(reporter);
    Save_failure_reported = false;
}

int SavePanelState(int panel, const QString& file, int index) {
    QWidget* p = Panel_widget(panel);
    if (!p) return -1;
    QJsonObject state;
    for (QWidget* w : Settings_of(p)) state.insert(w->objectName(), Value_of(w));

    QJsonObject doc = Read_settings(file);
    QJsonObject panels = doc.value(Panels_key).toObject();
    panels.insert(QString::number(index), state);
    doc.insert(Panels_key, panels);

    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) {
        Report_save_failure(file, out.errorString());
        return -2;
    }
    out.write(QJsonDocument(doc).toJson(QJsonDocument::Indented));
    if (!out.commit()) {
        Report_save_failure(file, out.errorString());
        return -2;
    }
    Save_failure_reported = false;
    return 0;
}

int RecallPanelState(int panel, const QString& file, int index) {
    QWidget* p = Panel_widget(panel);
    if (!p) return -1;
    const QJsonObject panels = Read_settings(file).value(Panels_key).toObject();
    const QString key = QString::number(index);
    if (!panels.contains(key)) return No_saved_state;
    const QJsonObject state = panels.value(key).toObject();
    const std::vector<QWidget*> settings = Settings_of(p);
    if (!Fits_controls(state, settings)) {
        Move_aside(file);
        return No_saved_state;
    }
    for (QWidget* w : settings)
        if (state.contains(w->objectName())) Restore_value(w, state.value(w->objectName()));
    return 0;
}
