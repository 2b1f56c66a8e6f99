#include "platform/panel_loader.h"

#include <QCoreApplication>
#include <QWidget>

std::map<QString, Panel_loader::Factory>& Panel_loader::Factories() {
    static std::map<QString, Factory> factories;
    return factories;
}

void Panel_loader::Register_widget(const QString& class_name, Factory factory) {
    Factories()[class_name] = std::move(factory);
}

Panel_loader::Panel_loader(QObject* parent) : QUiLoader(parent) { clearPluginPaths(); }

// No Designer plugin is ever loaded: the forms use Qt's own widgets and the
// program's, which it makes itself. A plugin found on the system (the Qt Quick
// widget's, say) would map its libraries into the program for nothing. A form
// loader loads the plugins of its plugin folders as it is made, below the
// application's library folders; so the one loader is made while those are
// empty, and they are put back at once.
Panel_loader& Panel_loader::Shared() {
    static Panel_loader* loader = [] {
        const QStringList folders = QCoreApplication::libraryPaths();
        QCoreApplication::setLibraryPaths({});
        auto* made = new Panel_loader(QCoreApplication::instance());
        QCoreApplication::setLibraryPaths(folders);
        return made;
    }();
    return *loader;
}

QWidget* Panel_loader::createWidget(const QString& class_name, QWidget* parent,
                                    const QString& name) {
    auto it = Factories().find(class_name);
    if (it == Factories().end()) return QUiLoader::createWidget(class_name, parent, name);
    QWidget* w = it->second(parent);
    if (w) w->setObjectName(name);
    return w;
}
