#include "platform/panel_loader.h"

#include <QWidget>

std::map<QString, Panel_loader::Factory>& Panel_loader::Factories() {
    static std::map<QString, Factory> factories;
    return factories;
}

void Panel_loader::Register_widget(const QString& class_name, Factory factory) {
    Factories()[class_name] = std::move(factory);
}

Panel_loader::Panel_loader(QObject* parent) : QUiLoader(parent) {}

QWidget* Panel_loader::createWidget(const QString& class_name, QWidget* parent,
                                    const QString& name) {
    auto it = Factories().find(class_name);
    if (it == Factories().end()) return QUiLoader::createWidget(class_name, parent, name);
    QWidget* w = it->second(parent);
    if (w) w->setObjectName(name);
    return w;
}
