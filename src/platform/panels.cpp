#include "platform/panels.h"

#include <QBuffer>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QEvent>
#include <QFile>
#include <QXmlStreamReader>
#include <QMainWindow>
#include <QPointer>
#include <QResource>
#include <QScrollArea>
#include <QWidget>
#include <map>

#include "platform/panel_loader.h"

namespace {

std::map<int, QPointer<QWidget>>& Registry() {
    static std::map<int, QPointer<QWidget>> panels;
    return panels;
}

int next_handle = 1;
QString bundle_path;

}  // namespace

bool Register_panel_bundle(const QString& path) {
    if (!bundle_path.isEmpty()) QResource::unregisterResource(bundle_path);
    bundle_path.clear();
    if (!QFile::exists(path) || !QResource::registerResource(path)) return false;
    bundle_path = path;
    return true;
}

bool Panel_bundle_registered() { return !bundle_path.isEmpty(); }

QWidget* Panel_widget(int panel) {
    auto it = Registry().find(panel);
    return it == Registry().end() ? nullptr : it->second.data();
}

QWidget* Panel_content(int panel) {
    QWidget* w = Panel_widget(panel);
    if (auto* main = qobject_cast<QMainWindow*>(w)) {
        if (auto* scroll = qobject_cast<QScrollArea*>(main->centralWidget()))
            return scroll->widget();
        return main->centralWidget();
    }
    return w;
}

int Panel_handle_of(const QWidget* w) {
    for (const auto& [handle, widget] : Registry())
        if (widget == w) return handle;
    return 0;
}

namespace {

// The top-left corner the form gives its panel (the form loader keeps only
// the size of a top-level form).
QPoint Form_position(const QByteArray& form) {
    QXmlStreamReader xml(form);
    bool in_geometry = false;
    int x = 0, y = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("property")) {
            if (in_geometry) break;
            in_geometry = xml.attributes().value("name") == QLatin1String("geometry");
        } else if (in_geometry && xml.name() == QLatin1String("x")) {
            x = xml.readElementText().toInt();
        } else if (in_geometry && xml.name() == QLatin1String("y")) {
            y = xml.readElementText().toInt();
            break;
        }
    }
    return {x, y};
}

// A control a form names as a whole (a browser view) is made of Qt widgets of
// its own; those that take the keyboard focus are announced with the name of
// the control they belong to, so a screen reader never meets a nameless part.
void Name_inner_parts(QWidget* form) {
    for (QWidget* whole : form->findChildren<QWidget*>()) {
        if (whole->accessibleName().isEmpty()) continue;
        for (QWidget* part : whole->findChildren<QWidget*>())
            if ((part->focusPolicy() & Qt::TabFocus) && part->accessibleName().isEmpty())
                part->setAccessibleName(whole->accessibleName());
    }
}

bool Has_label(const QWidget* w) {
    const QWidget* parent = w->parentWidget();
    if (!parent) return false;
    if (auto* group = qobject_cast<const QGroupBox*>(parent); group && !group->title().isEmpty())
        return true;
    for (const QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->buddy() == w) return true;
    return false;
}

// On Linux a screen reader calls a combo box by its current item and learns
// what it is from a label whose buddy it is (or its group box's title); the
// name a form gives it is not passed on. A combo box the form names and that
// has no label of its own gets a hidden one with that name.
void Label_named_combo_boxes(QWidget* form) {
    for (QComboBox* box : form->findChildren<QComboBox*>()) {
        if (box->accessibleName().isEmpty() || Has_label(box)) continue;
        auto* label = new QLabel(box->accessibleName(), box->parentWidget());
        label->setObjectName(box->objectName() + QStringLiteral("_name"));
        label->setTextFormat(Qt::PlainText);
        label->setBuddy(box);
        label->hide();
    }
}

int Adopt(QWidget* w, QWidget* parent_widget, QPoint place = {}) {
    if (parent_widget) {
        // A child panel keeps the place its form gives it inside the parent.
        const QSize size = w->size();
        w->setParent(parent_widget, Qt::Widget);
        w->setGeometry(QRect(place, size));
    } else {
        w->setParent(nullptr, w->windowFlags() | Qt::Window);
    }
    w->hide();
    const int handle = next_handle++;
    Registry()[handle] = w;
    return handle;
}

}  // namespace

int NewPanel(int parent, const QString& title) {
    QWidget* parent_widget = parent > 0 ? Panel_content(parent) : nullptr;
    if (parent > 0 && !parent_widget) return -2;
    auto* w = new QWidget;
    w->setWindowTitle(title);
    return Adopt(w, parent_widget);
}

int LoadPanel(int parent, const QString& name) {
    if (!Panel_bundle_registered()) return -1;
    QWidget* parent_widget = nullptr;
    if (parent > 0) {
        parent_widget = Panel_content(parent);
        if (!parent_widget) return -2;
    }
    QFile file(QStringLiteral(":/panels/%1.ui").arg(name));
    if (!file.open(QIODevice::ReadOnly)) return -3;
    QByteArray form = file.readAll();
    QBuffer buffer(&form);
    buffer.open(QIODevice::ReadOnly);
    QWidget* w = Panel_loader::Shared().load(&buffer, parent_widget);
    if (!w) return -4;
    Name_inner_parts(w);
    Label_named_combo_boxes(w);
    return Adopt(w, parent_widget, Form_position(form));
}

int DisplayPanel(int panel) {
    QWidget* w = Panel_widget(panel);
    if (!w) return -1;
    w->show();
    if (w->isWindow()) {
        w->raise();
        w->activateWindow();
    }
    return 0;
}

int HidePanel(int panel) {
    QWidget* w = Panel_widget(panel);
    if (!w) return -1;
    w->hide();
    return 0;
}

bool Panel_visible(int panel) {
    QWidget* w = Panel_widget(panel);
    return w && w->isVisible();
}

int DiscardPanel(int panel) {
    auto it = Registry().find(panel);
    if (it != Registry().end()) {
        if (it->second) delete it->second.data();
        Registry().erase(it);
    }
    return 0;
}

namespace {

class Close_box : public QObject {
public:
    Close_box(QWidget* window, std::function<void()> handler)
        : QObject(window), handler_(std::move(handler)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Close) return false;
        event->ignore();
        QMetaObject::invokeMethod(watched, handler_, Qt::QueuedConnection);
        return true;
    }

private:
    std::function<void()> handler_;
};

}  // namespace

void Close_box_runs(int panel, std::function<void()> handler) {
    if (QWidget* w = Panel_widget(panel)) w->installEventFilter(new Close_box(w, std::move(handler)));
}
