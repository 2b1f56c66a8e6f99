/*
 * Lets assistive technology read the readouts and painted gauges, and tells it when a value
 * changes. The factory wraps a supported widget in an interface that asks the widget for its name
 * and reading at each query, so no copy can grow stale. Announce_reading reports a change first to
 * an optional listener and then to Qt.
 */
#include "display/ui/reading_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include "display/ui/humidity_gauge.h"
#include "display/ui/readout.h"
#include "display/ui/thermometer.h"
#include "display/ui/wind_compass.h"

namespace {

// One listener at a time: setting another replaces it, and null switches the call off.
Reading_listener listener_ = nullptr;

class Reading_accessible : public QAccessibleWidget {
public:
    Reading_accessible(QWidget* widget, const Shows_reading* reading, QAccessible::Role role)
        : QAccessibleWidget(widget, role), reading_(reading) {}

    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name: {
                const QString own = widget()->accessibleName();
                return own.isEmpty() ? reading_->Reading_name() : own;
            }
            case QAccessible::Value:
                return reading_->Reading_text();
            case QAccessible::Description: {
                const QString own = widget()->accessibleDescription();
                return own.isEmpty() ? reading_->Reading_text() : own;
            }
            default:
                return QAccessibleWidget::text(t);
        }
    }

private:
    // The same object as the widget, seen through its other base, so the two share one lifetime.
    const Shows_reading* reading_;
};

// The widget's own class decides, so a subclass of a gauge keeps the gauge's
// interface; Qt asks for each class up the chain until one answers.
QAccessibleInterface* Reading_factory(const QString&, QObject* object) {
    // This test is what makes the cast to QWidget below valid.
    if (!object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (auto* r = qobject_cast<Readout*>(object))
        return new Reading_accessible(widget, r, QAccessible::StaticText);
    if (auto* t = qobject_cast<Thermometer*>(object))
        return new Reading_accessible(widget, t, QAccessible::Indicator);
    if (auto* h = qobject_cast<HumidityGauge*>(object))
        return new Reading_accessible(widget, h, QAccessible::Indicator);
    if (auto* w = qobject_cast<WindCompass*>(object))
        return new Reading_accessible(widget, w, QAccessible::Indicator);
    // Null tells Qt that this factory has no interface for the object, and it goes on looking.
    return nullptr;
}

}  // namespace

void Install_reading_accessibility() {
    // The initialiser of a static runs once, so later calls do nothing.
    static const bool installed = [] {
        QAccessible::installFactory(Reading_factory);
        return true;
    }();
    (void)installed;
}

void Set_reading_listener(Reading_listener listener) { listener_ = listener; }

void Announce_reading(QWidget* widget, const QString& reading) {
    if (!widget) return;
    // Called before the activity test, so the listener hears readings even when no assistive
    // technology is running.
    if (listener_) listener_(widget, reading);
    if (!QAccessible::isActive()) return;
    QAccessibleValueChangeEvent value(widget, reading);
    QAccessible::updateAccessibility(&value);
    // The reading also serves as the description when the widget has none of its own, so that
    // change is announced too.
    QAccessibleEvent description(widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&description);
}
