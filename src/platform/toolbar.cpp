#include "platform/toolbar.h"

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QLineEdit>
#include <QMainWindow>
#include <QToolBar>

#include "platform/controls.h"
#include "platform/panels.h"

QToolBar* Toolbar_New(int panel) {
    auto* main = qobject_cast<QMainWindow*>(Panel_widget(panel));
    if (!main) return nullptr;
    auto* toolbar = new QToolBar(QStringLiteral("Toolbar"), main);
    toolbar->setObjectName(QStringLiteral("main_toolbar"));
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->setIconSize(QSize(24, 24));
    toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    toolbar->setContextMenuPolicy(Qt::PreventContextMenu);
    main->addToolBar(Qt::TopToolBarArea, toolbar);
    toolbar->hide();
    return toolbar;
}

void Toolbar_InsertItem(QToolBar* toolbar, Toolbar_item_kind kind, const std::string& description,
                        const std::string& icon_file, std::function<void()> command) {
    if (!toolbar) return;
    if (kind == Toolbar_item_kind::Separator) {
        toolbar->addSeparator()->setObjectName(From_bytes(description));
        return;
    }
    QAction* action = toolbar->addAction(QIcon(QString::fromLocal8Bit(icon_file.c_str())),
                                         From_bytes(description));
    action->setToolTip(From_bytes(description));
    QObject::connect(action, &QAction::triggered, [command = std::move(command)] {
        if (command) command();
    });
}

void Toolbar_InsertTextField(QToolBar* toolbar, const char* name, const std::string& placeholder,
                             const std::string& tooltip, const std::string& accessible_name,
                             const char* shortcut, std::function<void()> commit) {
    if (!toolbar) return;
    auto* field = new QLineEdit(toolbar);
    field->setObjectName(QString::fromLatin1(name));
    field->setAccessibleName(From_bytes(accessible_name));
    const QKeySequence key(QString::fromLatin1(shortcut));
    const QString key_text = key.toString(QKeySequence::NativeText);
    field->setPlaceholderText(QStringLiteral("%1 (%2)").arg(From_bytes(placeholder), key_text));
    field->setToolTip(QStringLiteral("%1 (%2)").arg(From_bytes(tooltip), key_text));
    // The key belongs to the main window, so it works wherever the focus is in it.
    auto* go_to_field = new QAction(field);
    go_to_field->setObjectName(QString::fromLatin1(name) + QStringLiteral("_shortcut"));
    go_to_field->setShortcut(key);
    go_to_field->setShortcutContext(Qt::WindowShortcut);
    toolbar->window()->addAction(go_to_field);
    QObject::connect(go_to_field, &QAction::triggered, field, [field] {
        field->setFocus(Qt::ShortcutFocusReason);
        field->selectAll();
    });
    field->setClearButtonEnabled(true);
    field->setMaximumWidth(220);
    toolbar->addWidget(field);
    QObject::connect(field, &QLineEdit::returnPressed, field, [field, commit = std::move(commit)] {
        if (commit && !field->text().trimmed().isEmpty()) commit();
    });
}

void Toolbar_Display(QToolBar* toolbar) {
    if (toolbar) toolbar->show();
}

void Toolbar_Discard(QToolBar*& toolbar) {
    delete toolbar;
    toolbar = nullptr;
}
