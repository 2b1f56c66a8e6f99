#pragma once
// The live panel's wind compass: a dial with the sixteen points, a marker on
// the rim at the direction the wind blows from, and the wind speed written in
// its centre.
//
// Driven through Qt properties, as forms and the panel adapter set them:
//   direction  eighths of a circle as the station records hold it (0 North,
//              2 East, 7.5 NNW); beyond a full turn it wraps around.
//              Missing_value (-999) or below, NaN or an infinity mean "no
//              reading": no marker is drawn.
//   value      the text for the centre, normally the formatted wind speed.
//              A number is shown without decimals, "Calm" for 0 and "---"
//              for a missing reading; any other value is shown as text.
//   gust       the strongest gust in the user's unit, not drawn: it joins the
//              reading assistive technology hears. Missing_value (the
//              default) or 0 means no gust.
// The properties read back exactly what was written.
//
// For assistive technology it is "Wind", reading for example
// "SSW 15 mph, gusts 20 mph", "Calm" or "not reported" (a number as value is
// a speed in the user's wind unit); a change is announced.
#include <QVariant>
#include <QWidget>

#include "display/ui/reading_accessible.h"

class WindCompass : public QWidget, public Shows_reading {
    Q_OBJECT
    Q_PROPERTY(double direction READ Direction WRITE Set_direction)
    Q_PROPERTY(QVariant value READ Value WRITE Set_value)
    Q_PROPERTY(double gust READ Gust WRITE Set_gust)

public:
    explicit WindCompass(QWidget* parent = nullptr);

    double Direction() const { return direction_; }
    QVariant Value() const { return value_; }
    void Set_direction(double eighths);
    void Set_value(const QVariant& value);
    double Gust() const { return gust_; }
    void Set_gust(double gust);

    QString Reading_name() const override;
    QString Reading_text() const override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString Centre_text() const;

    double direction_;
    QVariant value_;
    double gust_;
};
