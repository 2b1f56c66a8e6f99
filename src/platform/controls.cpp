/*
 * Turns a panel handle and an object name into a widget and works on it through whichever Qt class
 * it proves to be. Ctrl looks the widget up afresh on each call, and its null for a missing
 * control becomes no action or an empty result further on. Byte texts pass through From_bytes on
 * the way in and To_bytes on the way out. Combo boxes and lists keep an item's value under
 * Qt::UserRole, which ties InsertListItem to selection by value in SetCtrlVal and to the functions
 * that read values back.
 */
#include "platform/controls.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLCDNumber>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSpinBox>
#include <QTextEdit>
#include <QWidget>

#include "base/url_value.h"
#include "platform/panels.h"

namespace {

// When several items hold equal values the first one wins. The -1 for no match is passed on by
// SetCtrlVal and clears the selection.
int Find_item(QComboBox* ring, const QVariant& value) {
    for (int i = 0; i < ring->count(); ++i)
        if (ring->itemData(i) == value) return i;
    return -1;
}

int Find_item(QListWidget* list, const QVariant& value) {
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->data(Qt::UserRole) == value) return i;
    return -1;
}

// Ten significant digits hide binary rounding noise: 0.1 + 0.2 shows as 0.3. Larger numbers turn
// to exponent form, so 12345678901.0 shows as 1.23456789e+10. An int skips this branch and keeps
// all its digits.
QString Text_of(const QVariant& v) {
    if (v.typeId() == QMetaType::Double) return QString::number(v.toDouble(), 'g', 10);
    return v.toString();
}

}  // namespace

// The search goes through nested children too, so a control inside a group box or other container
// is found by name alone. Names should be unique within a panel, since only one match is returned.
QWidget* Ctrl(int panel, const char* name) {
    QWidget* p = Panel_widget(panel);
    if (!p || !name) return nullptr;
    return p->findChild<QWidget*>(QString::fromLatin1(name));
}

bool Has_ctrl(int panel, const char* name) { return Ctrl(panel, name) != nullptr; }

QString From_bytes(std::string_view bytes) {
    return QString::fromStdString(Text_as_utf8(bytes));
}

// One character above 0xFF switches the whole text to UTF-8, not just that character: "é" alone
// gives the single byte E9, but in "éΩ" it becomes the two bytes C3 A9.
std::string To_bytes(const QString& text) {
    for (QChar c : text)
        if (c.unicode() > 0xFF) return text.toStdString();
    return text.toLatin1().toStdString();
}

// Values go in through the ordinary Qt setters, so change signals such as textChanged and
// valueChanged can fire from here as well as from the user's input. A new kind of control needs a
// branch both here and in GetCtrlVal.
void SetCtrlVal(int panel, const char* name, const QVariant& value) {
    QWidget* w = Ctrl(panel, name);
    if (!w) return;
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(Text_of(value));
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        l->setText(Text_of(value));
    } else if (auto* t = qobject_cast<QPlainTextEdit*>(w)) {
        t->setPlainText(Text_of(value));
    } else if (auto* t2 = qobject_cast<QTextEdit*>(w)) {
        t2->setPlainText(Text_of(value));
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        c->setCurrentIndex(Find_item(c, value));
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
        list->setCurrentRow(Find_item(list, value));
    } else if (auto* d = qobject_cast<QDoubleSpinBox*>(w)) {
        d->setValue(value.toDouble());
    } else if (auto* s = qobject_cast<QSpinBox*>(w)) {
        s->setValue(value.toInt());
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        // Any nonzero number checks the button. Text is converted first, so "1" checks it while
        // "yes" converts to 0 and unchecks it.
        b->setChecked(value.toDouble() != 0.0);
    } else if (auto* sl = qobject_cast<QAbstractSlider*>(w)) {
        sl->setValue(value.toInt());
    } else if (auto* pb = qobject_cast<QProgressBar*>(w)) {
        pb->setValue(value.toInt());
    } else if (auto* lcd = qobject_cast<QLCDNumber*>(w)) {
        lcd->display(value.toDouble());
    } else {
        w->setProperty("value", value);  // the program's own painted widgets
    }
}

void SetCtrlVal(int panel, const char* name, std::string_view bytes) {
    SetCtrlVal(panel, name, QVariant(From_bytes(bytes)));
}
// A null pointer becomes empty text here, because a string_view must not be built from null.
void SetCtrlVal(int panel, const char* name, const char* bytes) {
    SetCtrlVal(panel, name, std::string_view(bytes ? bytes : ""));
}
void SetCtrlVal(int panel, const char* name, double value) {
    SetCtrlVal(panel, name, QVariant(value));
}
void SetCtrlVal(int panel, const char* name, int value) { SetCtrlVal(panel, name, QVariant(value)); }

// The type of the result follows the widget: text for edits and labels, 1 or 0 for buttons, the
// item's own value for rings and lists. With no item selected the result is an invalid QVariant,
// which converts to empty text or 0.
QVariant GetCtrlVal(int panel, const char* name) {
    QWidget* w = Ctrl(panel, name);
    if (!w) return {};
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* t = qobject_cast<QPlainTextEdit*>(w)) return t->toPlainText();
    if (auto* t2 = qobject_cast<QTextEdit*>(w)) return t2->toPlainText();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentData();
    if (auto* list = qobject_cast<QListWidget*>(w))
        return list->currentItem() ? list->currentItem()->data(Qt::UserRole) : QVariant();
    if (auto* d = qobject_cast<QDoubleSpinBox*>(w)) return d->value();
    if (auto* s = qobject_cast<QSpinBox*>(w)) return s->value();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->isChecked() ? 1 : 0;
    if (auto* sl = qobject_cast<QAbstractSlider*>(w)) return sl->value();
    if (auto* pb = qobject_cast<QProgressBar*>(w)) return pb->value();
    if (auto* lcd = qobject_cast<QLCDNumber*>(w)) return lcd->value();
    return w->property("value");
}

std::string GetCtrlString(int panel, const char* name) {
    return To_bytes(GetCtrlVal(panel, name).toString());
}
// Text that is not a number also reads as 0, just like a missing control; Has_ctrl tells the
// latter apart.
double GetCtrlNumber(int panel, const char* name) { return GetCtrlVal(panel, name).toDouble(); }
int GetCtrlInt(int panel, const char* name) { return GetCtrlVal(panel, name).toInt(); }

void Set_ctrl_visible(int panel, const char* name, bool visible) {
    if (QWidget* w = Ctrl(panel, name)) w->setVisible(visible);
}
// isHidden looks at the control's own state, so a control still counts as visible while its panel
// is not on screen; isVisible would say no then.
bool Ctrl_visible(int panel, const char* name) {
    QWidget* w = Ctrl(panel, name);
    return w && !w->isHidden();
}
void Set_ctrl_dimmed(int panel, const char* name, bool dimmed) {
    if (QWidget* w = Ctrl(panel, name)) w->setEnabled(!dimmed);
}
// Unlike the visibility test, this one includes the parents: a control in a disabled panel reads
// as dimmed even if it was never dimmed itself.
bool Ctrl_dimmed(int panel, const char* name) {
    QWidget* w = Ctrl(panel, name);
    return w && !w->isEnabled();
}
// Labels draw with the WindowText role and edit fields with Text, so both are set. fromRgb ignores
// the top byte, and the colour is opaque.
void Set_ctrl_text_color(int panel, const char* name, int rgb) {
    QWidget* w = Ctrl(panel, name);
    if (!w) return;
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, QColor::fromRgb(static_cast<QRgb>(rgb)));
    p.setColor(QPalette::Text, QColor::fromRgb(static_cast<QRgb>(rgb)));
    w->setPalette(p);
}
void Set_ctrl_tooltip(int panel, const char* name, std::string_view bytes) {
    if (QWidget* w = Ctrl(panel, name)) w->setToolTip(From_bytes(bytes));
}

// A missing control needs no check, since qobject_cast of null gives null and neither branch runs.
// The list takes ownership of the new item.
void InsertListItem(int panel, const char* name, int index, std::string_view label,
                    const QVariant& value) {
    QWidget* w = Ctrl(panel, name);
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        c->insertItem(index < 0 ? c->count() : index, From_bytes(label), value);
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
        auto* item = new QListWidgetItem(From_bytes(label));
        item->setData(Qt::UserRole, value);
        list->insertItem(index < 0 ? list->count() : index, item);
    }
}

// A negative count deletes from index to the end: with 5 items and index 2 it becomes 3. The same
// index is removed each time because the later items move up. takeItem only detaches an item, so
// it must be deleted here; past the end it returns null, which delete accepts.
void DeleteListItem(int panel, const char* name, int index, int count) {
    QWidget* w = Ctrl(panel, name);
    if (count < 0) count = GetNumListItems(panel, name) - index;
    for (int i = 0; i < count; ++i) {
        if (auto* c = qobject_cast<QComboBox*>(w)) c->removeItem(index);
        else if (auto* list = qobject_cast<QListWidget*>(w)) delete list->takeItem(index);
    }
}

void ClearListCtrl(int panel, const char* name) {
    QWidget* w = Ctrl(panel, name);
    if (auto* c = qobject_cast<QComboBox*>(w)) c->clear();
    else if (auto* list = qobject_cast<QListWidget*>(w)) list->clear();
}

int GetNumListItems(int panel, const char* name) {
    QWidget* w = Ctrl(panel, name);
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->count();
    if (auto* list = qobject_cast<QListWidget*>(w)) return list->count();
    return 0;
}

int GetCtrlIndex(int panel, const char* name) {
    QWidget* w = Ctrl(panel, name);
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentIndex();
    if (auto* list = qobject_cast<QListWidget*>(w)) return list->currentRow();
    return -1;
}

// An index of -1 clears the selection.
void SetCtrlIndex(int panel, const char* name, int index) {
    QWidget* w = Ctrl(panel, name);
    if (auto* c = qobject_cast<QComboBox*>(w)) c->setCurrentIndex(index);
    else if (auto* list = qobject_cast<QListWidget*>(w)) list->setCurrentRow(index);
}

// An index outside the items gives an invalid QVariant; the list needs its own null check for
// that, while the combo box handles it itself.
QVariant GetValueFromIndex(int panel, const char* name, int index) {
    QWidget* w = Ctrl(panel, name);
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->itemData(index);
    if (auto* list = qobject_cast<QListWidget*>(w))
        return list->item(index) ? list->item(index)->data(Qt::UserRole) : QVariant();
    return {};
}

std::string GetLabelFromIndex(int panel, const char* name, int index) {
    QWidget* w = Ctrl(panel, name);
    if (auto* c = qobject_cast<QComboBox*>(w)) return To_bytes(c->itemText(index));
    if (auto* list = qobject_cast<QListWidget*>(w))
        return list->item(index) ? To_bytes(list->item(index)->text()) : std::string();
    return {};
}

// Only a QPlainTextEdit is changed; other kinds, QTextEdit included, are left alone.
void ResetTextBox(int panel, const char* name, std::string_view bytes) {
    if (auto* t = qobject_cast<QPlainTextEdit*>(Ctrl(panel, name)))
        t->setPlainText(From_bytes(bytes));
}
