#pragma once
// The live panel's humidity gauge: a 270-degree dial from 0 % to 100 %,
// filled to the relative humidity, with the reading written in its centre.
//
// Driven through the Qt property `value` (percent), as forms and the panel
// adapter set it. Missing_value (-999) or below, NaN or an infinity mean "no
// reading", and so do 0 % and below: the readout beside the gauge shows
// "---" for those, and a station that reports 0 % has no working sensor. With
// no reading the dial is drawn empty with "---" in its centre. A value above
// 100 % fills the dial to its end; the centre shows the value as given. The
// property reads back exactly what was written.
//
// For assistive technology it is "Humidity", reading "86 %" or
// "not reported"; a new value is announced.
#include <QWidget>

#include "display/ui/reading_accessible.h"

class HumidityGauge : public QWidget, public Shows_reading {
    Q_OBJECT
    Q_PROPERTY(double value READ Value WRITE Set_value)

public:
    explicit HumidityGauge(QWidget* parent = nullptr);

    double Value() const { return value_; }
    void Set_value(double value);

    QString Reading_name() const override;
    QString Reading_text() const override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool Has_reading() const;

    double value_;
};
