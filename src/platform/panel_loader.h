#pragma once
// The form loader that also builds the program's own painted widgets, so that
// forms can name them like any other widget class.
#include <QUiLoader>
#include <functional>
#include <map>

class Panel_loader : public QUiLoader {
public:
    using Factory = std::function<QWidget*(QWidget* parent)>;
    // Makes class `class_name` available to every form loaded afterwards.
    static void Register_widget(const QString& class_name, Factory factory);

    // The loader every form is loaded with; it loads no Designer plugin.
    static Panel_loader& Shared();

    explicit Panel_loader(QObject* parent = nullptr);
    QWidget* createWidget(const QString& class_name, QWidget* parent,
                          const QString& name) override;

private:
    static std::map<QString, Factory>& Factories();
};
