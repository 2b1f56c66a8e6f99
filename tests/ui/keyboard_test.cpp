// Everything works from the keyboard: each control of each form takes the
// focus from Tab, each command's key is its own, and a key jumps to the
// toolbar's search box.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

#include "app/ui/app_panels.h"
#include "display/ui/painted_widgets.h"
#include "display/ui/readout.h"
#include "platform/browser_view.h"
#include "platform/controls.h"
#include "platform/panel_handles.h"
#include "platform/panel_loader.h"
#include "platform/panels.h"
#include "shell_fixture.h"

namespace {

// Widgets a user works with (presses, types in, picks from, scrolls).
bool Is_operated(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w);
}

}  // namespace

TEST(Keyboard, EveryControlOfEveryFormTakesTheFocusFromTab) {
    Panel_loader::Register_widget("BrowserView", [](QWidget* p) { return new BrowserView(p); });
    Register_painted_widgets();
    Register_readout_widget();
    ASSERT_TRUE(Register_panel_bundle(QStringLiteral(NIMBREL_PROGRAM_DIR "/menu.uir")));
    for (const QString& form : QDir(QStringLiteral(":/panels")).entryList()) {
        const QString name = QFileInfo(form).baseName();
        const int handle = LoadPanel(0, name);
        ASSERT_GT(handle, 0) << name.toStdString();
        QStringList out_of_reach;
        for (QWidget* w : Panel_widget(handle)->findChildren<QWidget*>()) {
            // Scroll bars and a table's headers and corner button belong to
            // the view, which takes the keys for them.
            if (w->objectName().startsWith(QLatin1String("qt_")) || w->inherits("QScrollBar") ||
                qobject_cast<QAbstractItemView*>(w->parentWidget()))
                continue;
            if (Is_operated(w) && !(w->focusPolicy() & Qt::TabFocus) && !w->isHidden())
                out_of_reach << w->objectName() + " (" + w->metaObject()->className() + ")";
        }
        EXPECT_TRUE(out_of_reach.isEmpty())
            << name.toStdString() << ": Tab never reaches " << out_of_reach.join(", ").toStdString();
        DiscardPanel(handle);
    }
}

namespace {

class Keyboard_shell : public Shell_test {
protected:
    void SetUp() override {
        Shell_test::SetUp();
        ASSERT_EQ(Start(), 0);
        window_ = Panel_widget(Panels.PanelMenu);
        ASSERT_NE(window_, nullptr);
        box_ = qobject_cast<QLineEdit*>(Ctrl(Panels.PanelMenu, menu_panel::Search_box));
        ASSERT_NE(box_, nullptr);
    }

    // The main window's commands that have a key, by key.
    QMap<QString, QStringList> Commands_by_key() const {
        QMap<QString, QStringList> by_key;
        for (QAction* a : window_->findChildren<QAction*>())
            for (const QKeySequence& key : a->shortcuts())
                by_key[key.toString()] << a->objectName();
        return by_key;
    }

    QWidget* window_ = nullptr;
    QLineEdit* box_ = nullptr;
};

}  // namespace

TEST_F(Keyboard_shell, EachKeyRunsOneCommandOnly) {
    const QMap<QString, QStringList> by_key = Commands_by_key();
    for (auto it = by_key.begin(); it != by_key.end(); ++it)
        EXPECT_EQ(it.value().size(), 1)
            << it.key().toStdString() << " is the key of " << it.value().join(", ").toStdString();
    EXPECT_EQ(by_key.value("Ctrl+F"), QStringList{"action_find"});
    EXPECT_EQ(by_key.value("Ctrl+L"), QStringList{"action_settings"});
    EXPECT_EQ(by_key.value("Ctrl+K"), QStringList{"search_box_shortcut"});
}

TEST_F(Keyboard_shell, CtrlKPutsTheCursorInTheSearchBoxWithItsTextSelected) {
    box_->setText(QStringLiteral("Port Alder"));
    box_->deselect();
    QWidget* elsewhere = Ctrl(Panels.PanelLive, "station_selector");
    ASSERT_NE(elsewhere, nullptr);
    elsewhere->setFocus();
    auto* go = window_->findChild<QAction*>(QStringLiteral("search_box_shortcut"));
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->shortcutContext(), Qt::WindowShortcut);
    EXPECT_TRUE(window_->actions().contains(go)) << "the key must work anywhere in the window";
    go->trigger();
    EXPECT_EQ(window_->focusWidget(), box_);
    EXPECT_EQ(box_->selectedText(), QStringLiteral("Port Alder"));
    // The key is shown where the user looks for it, and a screen reader
    // calls the box by what it does.
    EXPECT_TRUE(box_->placeholderText().contains("Ctrl+K")) << box_->placeholderText().toStdString();
    EXPECT_TRUE(box_->toolTip().contains("Ctrl+K")) << box_->toolTip().toStdString();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(box_)->text(QAccessible::Name),
              QStringLiteral("Find weather"));
}
