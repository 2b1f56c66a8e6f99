#pragma once
// The live panel's thermometer: a glass tube and bulb on a labelled scale,
// filled to the temperature with a colour that follows the temperature.
//
// Driven through Qt properties (forms and the panel adapter use setProperty):
//   value    the temperature in the scale's unit; Missing_value (-999) or
//            below, NaN or an infinity mean "no reading": the glass is
//            drawn empty, bulb included.
//   minimum, maximum  the scale's ends (default -50 and 120, the Fahrenheit
//            scale). They are kept as set, one at a time, in either order.
// A temperature beyond the scale fills the tube to that end and no further.
// Every property reads back exactly what was written.
//
// For assistive technology it is "Temperature", reading the value in the
// user's temperature unit ("59.1 °F", "not reported"); a new value is
// announced.
#include <QWidget>

#include "display/ui/reading_accessible.h"

class Thermometer : public QWidget, public Shows_reading {
    Q_OBJECT
    Q_PROPERTY(double value READ Value WRITE Set_value)
    Q_PROPERTY(double minimum READ Minimum WRITE Set_minimum)
    Q_PROPERTY(double maximum READ Maximum WRITE Set_maximum)

public:
    explicit Thermometer(QWidget* parent = nullptr);

    double Value() const { return value_; }
    double Minimum() const { return minimum_; }
    double Maximum() const { return maximum_; }
    void Set_value(double value);
    void Set_minimum(double minimum);
    void Set_maximum(double maximum);

    QString Reading_name() const override;
    QString Reading_text() const override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Update_tooltip();

    double value_;
    double minimum_ = -50.0;
    double maximum_ = 120.0;
};
