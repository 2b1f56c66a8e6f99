// What a screen reader hears: every control of every form, and of the running
// program's windows, is announced with a name that says what it is.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QScrollBar>
#include <QSet>
#include <QWidget>
#include <algorithm>

#include "app/ui/views.h"
#include "display/ui/painted_widgets.h"
#include "display/ui/readout.h"
#include "platform/browser_view.h"
#include "platform/panel_loader.h"
#include "platform/panels.h"
#include "shell_fixture.h"

namespace {

// A name says something when it has a word in it: "?", "+", "..." or "---"
// are read out as punctuation and tell the listener nothing.
bool Says_something(const QString& name) {
    return std::any_of(name.begin(), name.end(), [](QChar c) { return c.isLetter(); });
}

// The program's own painted readings, which show a value without any Qt role
// that says so.
bool Is_painted_reading(const QObject* o) {
    return o->inherits("Thermometer") || o->inherits("HumidityGauge") ||
           o->inherits("WindCompass") || o->inherits("Readout");
}

// What a screen reader on this desktop calls the control. A combo box's own
// name is its current item; what the box is comes from its label (a label
// whose buddy it is, or its group box's title).
QString Announced_name(QAccessibleInterface* iface) {
    if (iface->role() != QAccessible::ComboBox) return iface->text(QAccessible::Name);
    QStringList labels;
    for (const auto& [label, relation] : iface->relations(QAccessible::Label))
        labels << label->text(QAccessible::Name);
    return labels.join(' ');
}

// Roles of controls a user operates or reads a value from.
bool Is_control_role(QAccessible::Role role) {
    static const QSet<QAccessible::Role> roles = {
        QAccessible::PushButton,   QAccessible::CheckBox,       QAccessible::RadioButton,
        QAccessible::ComboBox,     QAccessible::SpinBox,        QAccessible::Slider,
        QAccessible::Dial,         QAccessible::EditableText,   QAccessible::Table,
        QAccessible::List,         QAccessible::Tree,           QAccessible::ProgressBar,
        QAccessible::ButtonMenu,   QAccessible::ButtonDropDown, QAccessible::PageTabList,
        QAccessible::MenuItem,     QAccessible::HotkeyField,    QAccessible::Indicator,
    };
    return roles.contains(role);
}

// "live/favorites_group/add_favorites": the widgets from the panel down.
QString Path_of(const QObject* o) {
    QStringList names;
    for (; o; o = o->parent()) {
        QString name = o->objectName();
        if (name.isEmpty()) name = QString::fromLatin1(o->metaObject()->className());
        names.prepend(name);
        auto* w = qobject_cast<const QWidget*>(o);
        if (w && (w->isWindow() || Panel_handle_of(w) > 0)) break;
    }
    return names.join('/');
}

// The program marks a picture that opens something when clicked (the status
// strip's advisory and alarm pictures) with the pointing hand.
bool Looks_clickable(const QWidget* w) {
    return w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::PointingHandCursor;
}

// Walks the accessibility tree under `iface` and lists, by path, every
// control a user can reach or read whose name says nothing.
class Name_walk {
public:
    explicit Name_walk(QWidget* window) : window_(window) {}

    void Walk(QAccessibleInterface* iface, int depth = 0) {
        if (!iface || !iface->isValid() || depth > 40) return;
        QObject* o = iface->object();
        auto* w = qobject_cast<QWidget*>(o);
        if (w && Out_of_sight(w)) return;
        if (o && !o->objectName().startsWith(QLatin1String("qt_")) && Is_control(iface, w)) {
            ++checked_;
            const QString name = Announced_name(iface);
            if (!Says_something(name)) nameless_ << Path_of(o) + " ('" + name + "')";
        }
        // A combo box's list and a spin box's editor are Qt's own parts of it;
        // a table's cells are announced with their headers.
        if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w)) return;
        if (iface->role() == QAccessible::Table) return;
        for (int i = 0; i < iface->childCount(); ++i) Walk(iface->child(i), depth + 1);
    }

    QStringList nameless_;
    int checked_ = 0;

private:
    // Hidden parts of the form (state kept for the program, views not shown)
    // are not met; the menus are, as they open on demand.
    bool Out_of_sight(QWidget* w) const {
        if (w == window_ || qobject_cast<QMenu*>(w)) return false;
        if (qobject_cast<QScrollBar*>(w)) return true;
        for (QWidget* up = w; up && up != window_; up = up->parentWidget())
            if (up->isHidden() && !qobject_cast<QMenu*>(up)) return true;
        return false;
    }

    static bool Is_control(QAccessibleInterface* iface, QWidget* w) {
        if (iface->role() == QAccessible::Separator) return false;
        if (Is_control_role(iface->role())) return true;
        if (!w) return false;
        return (w->focusPolicy() & Qt::TabFocus) || Is_painted_reading(w) || Looks_clickable(w);
    }

    QWidget* window_;
};

void Expect_named(QWidget* window, const QString& where) {
    Name_walk walk(window);
    walk.Walk(QAccessible::queryAccessibleInterface(window));
    EXPECT_TRUE(walk.nameless_.isEmpty())
        << where.toStdString() << ": nothing useful to announce for\n  "
        << walk.nameless_.join("\n  ").toStdString();
}

void Register_form_widgets() {
    Panel_loader::Register_widget("BrowserView", [](QWidget* p) { return new BrowserView(p); });
    Register_painted_widgets();
    Register_readout_widget();
}

}  // namespace

// Every form of the bundle as loaded, including the controls the program
// hides until they are needed.
TEST(Accessible_names, EveryControlOfEveryFormSaysWhatItIs) {
    Register_form_widgets();
    ASSERT_TRUE(Register_panel_bundle(QStringLiteral(NIMBREL_PROGRAM_DIR "/menu.uir")));
    const QStringList forms = QDir(QStringLiteral(":/panels")).entryList();
    ASSERT_FALSE(forms.isEmpty());
    for (const QString& form : forms) {
        const QString name = QFileInfo(form).baseName();
        const int handle = LoadPanel(0, name);
        ASSERT_GT(handle, 0) << name.toStdString();
        Expect_named(Panel_widget(handle), name);
        DiscardPanel(handle);
    }
}

// What a few controls are called: from their label (without its Alt-key
// marker), their group, or the name the form gives a symbol-only button, a
// combo box without a label or a control whose label is a column heading.
TEST(Accessible_names, ControlsAreCalledByTheirLabelOrTheirFormsName) {
    Register_form_widgets();
    ASSERT_TRUE(Register_panel_bundle(QStringLiteral(NIMBREL_PROGRAM_DIR "/menu.uir")));
    struct Case {
        const char* form;
        const char* control;
        const char* name;
    };
    const Case cases[] = {
        {"settings", "city", "City"},                       // buddy label "Cit&y"
        {"settings", "latitude", "Latitude"},               // spin box with a buddy
        {"settings", "lock_help", "Help on locking coordinates"},  // "?"
        {"live", "station_selector", "Station:"},           // combo box with a buddy
        {"live", "favorites", "Favorites"},                 // combo box in a group box
        {"maps", "region", "Map region"},                   // combo box with neither
        {"live", "add_favorites", "Add to favorites"},      // "+"
        {"live", "station_link_button", "Station web page"},  // "↗"
        {"units", "temp_c", "°C"},
        {"alarm", "alarm_min_3", "Alarm 3 minimum"},        // under a column heading
        {"alarm", "alarm_browse_3", "Choose the sound of alarm 3"},  // "..."
        {"alarm", "advisory_test_2", "Test the sound for advisories"},  // "Test 2"
        {"net", "table", "Nearby stations"},
        {"webmap", "browser", "Weather map"},
    };
    for (const Case& c : cases) {
        const int handle = LoadPanel(0, QString::fromLatin1(c.form));
        ASSERT_GT(handle, 0) << c.form;
        auto* w = Panel_widget(handle)->findChild<QWidget*>(QString::fromLatin1(c.control));
        ASSERT_NE(w, nullptr) << c.form << "." << c.control;
        EXPECT_EQ(Announced_name(QAccessible::queryAccessibleInterface(w)).toStdString(), c.name)
            << c.form << "." << c.control;
        DiscardPanel(handle);
    }
}

// The parts of a browser view that take the focus are called as the view is.
TEST(Accessible_names, ABrowserViewsFocusablePartsCarryItsName) {
    Register_form_widgets();
    ASSERT_TRUE(Register_panel_bundle(QStringLiteral(NIMBREL_PROGRAM_DIR "/menu.uir")));
    const int handle = LoadPanel(0, QStringLiteral("banner"));
    ASSERT_GT(handle, 0);
    auto* view = Panel_widget(handle)->findChild<BrowserView*>();
    ASSERT_NE(view, nullptr);
    int parts = 0;
    for (QWidget* part : view->findChildren<QWidget*>()) {
        if (!(part->focusPolicy() & Qt::TabFocus)) continue;
        ++parts;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(part)->text(QAccessible::Name),
                  QStringLiteral("Sponsor banner"));
    }
    EXPECT_GT(parts, 0);
    DiscardPanel(handle);
}

// The walk itself: a nameless or symbol-only control is reported, a hidden
// one and Qt's own parts are not.
TEST(Accessible_names, TheWalkReportsSymbolsAndBlanksOnly) {
    QWidget window;
    auto* named = new QWidget(&window);
    named->setObjectName("named");
    named->setFocusPolicy(Qt::TabFocus);
    named->setAccessibleName("Station");
    auto* symbol = new QWidget(&window);
    symbol->setObjectName("symbol");
    symbol->setFocusPolicy(Qt::TabFocus);
    symbol->setAccessibleName("?");
    auto* blank = new QWidget(&window);
    blank->setObjectName("blank");
    blank->setFocusPolicy(Qt::StrongFocus);
    auto* hidden = new QWidget(&window);
    hidden->setFocusPolicy(Qt::TabFocus);
    hidden->hide();
    auto* decoration = new QWidget(&window);
    decoration->setObjectName("decoration");
    Name_walk walk(&window);
    walk.Walk(QAccessible::queryAccessibleInterface(&window));
    EXPECT_EQ(walk.checked_, 3);
    EXPECT_EQ(walk.nameless_, QStringList({"QWidget/symbol ('?')", "QWidget/blank ('')"}));
}

namespace {

class Accessible_windows : public Shell_test {
protected:
    void SetUp() override {
        Shell_test::SetUp();
        ASSERT_EQ(Start(), 0);
    }

    // Every visible window of the program, walked.
    void Expect_windows_named(const QString& where) {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && !qobject_cast<QMenu*>(top))
                Expect_named(top, where + ": " + top->objectName());
    }
};

}  // namespace

// The running program: the main window with its toolbar and status strip in
// each view, then every window the menus open.
TEST_F(Accessible_windows, EveryViewAndEveryWindowSaysWhatEachControlIs) {
    const struct {
        int id;
        const char* name;
    } views[] = {{View_live, "live"},       {View_net, "net"},     {View_maps, "maps"},
                 {View_radar, "radar"},     {View_warning, "warning"}, {View_alert, "alert"},
                 {View_alarm, "alarm"}};
    for (const auto& view : views) {
        Run_menu_command(view.id);
        QApplication::processEvents();
        Expect_windows_named(QStringLiteral("%1 view").arg(view.name));
    }
    for (int item : {Item_settings, Item_units, Item_csv, Item_program, Item_about})
        Run_menu_command(item);
    QApplication::processEvents();
    Expect_windows_named(QStringLiteral("windows"));
}
