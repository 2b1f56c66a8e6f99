#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSet>
#include <QToolButton>
#include <QWidget>

#include "display/ui/painted_widgets.h"
#include "display/ui/readout.h"
#include "platform/browser_view.h"
#include "app/ui/panel_catalogue.h"
#include "platform/panel_loader.h"
#include "platform/panels.h"

TEST(Panel_catalogue, EveryDeclaredControlExistsWithItsClass) {
    Panel_loader::Register_widget("BrowserView", [](QWidget* p) { return new BrowserView(p); });
    ASSERT_TRUE(Register_panel_bundle(QStringLiteral(NIMBREL_PROGRAM_DIR "/menu.uir")));
    QSet<QString> declared;
    for (const Declared_panel& panel : Panel_catalogue()) {
        declared.insert(QString::fromLatin1(panel.panel) + ".ui");
        const int handle = LoadPanel(0, QString::fromLatin1(panel.panel));
        ASSERT_GT(handle, 0) << panel.panel;
        for (const Declared_control& c : panel.controls) {
            auto* w = Panel_widget(handle)->findChild<QWidget*>(QString::fromLatin1(c.name));
            ASSERT_NE(w, nullptr) << panel.panel << "." << c.name;
            EXPECT_TRUE(w->inherits(c.widget_class))
                << panel.panel << "." << c.name << " is a " << w->metaObject()->className();
        }
        DiscardPanel(handle);
    }
    const QStringList in_bundle = QDir(QStringLiteral(":/panels")).entryList();
    for (const QString& form : in_bundle) EXPECT_TRUE(declared.contains(form)) << form.toStdString();
}

TEST(Panel_catalogue, MissingBundleOrPanelFailsToLoad) {
    EXPECT_FALSE(Register_panel_bundle(QStringLiteral("/nonexistent/menu.uir")));
    EXPECT_LT(LoadPanel(0, QStringLiteral("live")), 0);
    ASSERT_TRUE(Register_panel_bundle(QStringLiteral(NIMBREL_PROGRAM_DIR "/menu.uir")));
    EXPECT_LT(LoadPanel(0, QStringLiteral("no_such_panel")), 0);
}

namespace {

// The Alt keys of one window (or one menu) and what each reaches.
struct Mnemonics {
    QMap<QString, QStringList> reaches;  // key -> controls
    QStringList without;                 // controls that should have a key and have none

    void Add(const QString& text, const QString& control, bool needed = true) {
        const QString key = QKeySequence::mnemonic(text).toString();
        if (!key.isEmpty()) reaches[key] << control;
        else if (needed) without << control;
    }
    QStringList Shared() const {
        QStringList shared;
        for (auto it = reaches.begin(); it != reaches.end(); ++it)
            if (it.value().size() > 1) shared << it.key() + ": " + it.value().join(", ");
        return shared;
    }
};

bool In_group_with_key(const QWidget* w) {
    auto* group = qobject_cast<const QGroupBox*>(w->parentWidget());
    return group && !QKeySequence::mnemonic(group->title()).isEmpty();
}

// The form's own Alt keys: buttons and switches (a radio button may leave its
// key to its group box), group boxes, the menu bar's menus, and labels, whose
// key moves to their buddy. Tool buttons show symbols and carry no key. Each
// menu's items are a scope of their own, returned in `menus`.
Mnemonics Form_mnemonics(QWidget* form, QMap<QString, Mnemonics>& menus) {
    Mnemonics m;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        const QString name = w->objectName();
        // Qt's own parts of a control (a table's corner button) are not the form's.
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) continue;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            // A hidden label only names its buddy for a screen reader; it
            // shows no key, and a key of a hidden label reaches nothing.
            if (label->isHidden()) continue;
            if (label->buddy()) m.Add(label->text(), label->buddy()->objectName());
            else if (!QKeySequence::mnemonic(label->text()).isEmpty())
                m.without << name + " (a label's key without a buddy reaches nothing)";
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            m.Add(group->title(), name, false);
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (qobject_cast<QToolButton*>(w)) continue;
            const bool needed = !(qobject_cast<QRadioButton*>(w) && In_group_with_key(w));
            m.Add(button->text(), name, needed);
        } else if (auto* bar = qobject_cast<QMenuBar*>(w)) {
            for (QAction* title : bar->actions()) {
                m.Add(title->text(), "menu " + title->text());
                if (!title->menu()) continue;
                Mnemonics& items = menus[title->text()];
                for (QAction* item : title->menu()->actions())
                    if (!item->isSeparator()) items.Add(item->text(), item->objectName());
            }
        }
    }
    return m;
}

void Expect_own_keys(const Mnemonics& m, const QString& scope) {
    EXPECT_TRUE(m.Shared().isEmpty())
        << scope.toStdString() << " shares " << m.Shared().join("; ").toStdString();
    EXPECT_TRUE(m.without.isEmpty())
        << scope.toStdString() << " has no key for " << m.without.join(", ").toStdString();
}

}  // namespace

// Every control can be reached with Alt and a key of its own: two controls on
// one key would make the key pick whichever Qt finds first.
TEST(Panel_catalogue, EveryControlHasAnAltKeyOfItsOwn) {
    Panel_loader::Register_widget("BrowserView", [](QWidget* p) { return new BrowserView(p); });
    Register_painted_widgets();
    Register_readout_widget();
    ASSERT_TRUE(Register_panel_bundle(QStringLiteral(NIMBREL_PROGRAM_DIR "/menu.uir")));
    // The views shown inside the main window share its keys with the menu bar.
    const QSet<QString> views = {"status", "webmap", "radar", "live", "net", "alert", "warning",
                                 "alarm", "maps", "banner", "logo", "rlogo", "brandicon"};
    QMap<QString, Mnemonics> menus;
    const int main = LoadPanel(0, QStringLiteral("menu"));
    ASSERT_GT(main, 0);
    const Mnemonics menu_bar = Form_mnemonics(Panel_widget(main), menus);
    DiscardPanel(main);
    EXPECT_EQ(menu_bar.reaches.size(), 3) << "File, View and Help";

    for (const QString& form : QDir(QStringLiteral(":/panels")).entryList()) {
        const QString name = QFileInfo(form).baseName();
        const int handle = LoadPanel(0, name);
        ASSERT_GT(handle, 0) << name.toStdString();
        QMap<QString, Mnemonics> form_menus;
        Mnemonics m = Form_mnemonics(Panel_widget(handle), form_menus);
        DiscardPanel(handle);
        if (views.contains(name))
            for (auto it = menu_bar.reaches.begin(); it != menu_bar.reaches.end(); ++it)
                m.reaches[it.key()] << it.value();
        Expect_own_keys(m, name);
    }
    for (auto it = menus.begin(); it != menus.end(); ++it) Expect_own_keys(it.value(), it.key());
}
