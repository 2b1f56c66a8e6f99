#include <gtest/gtest.h>

#include <QDir>
#include <QSet>
#include <QWidget>

#include "app/ui/browser_view.h"
#include "app/ui/panel_catalogue.h"
#include "app/ui/panel_loader.h"
#include "app/ui/panels.h"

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
