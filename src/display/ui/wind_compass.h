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
// Both properties read back exactly what was written.
#include <QVariant>
#include <QWidget>

class WindCompass : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double direction READ Direction WRITE Set_direction)
    Q_PROPERTY(QVariant value READ Value WRITE Set_value)

public:
    explicit WindCompass(QWidget* parent = nullptr);

    double Direction() const { return direction_; }
    QVariant Value() const { return value_; }
    void Set_direction(double eighths);
    void Set_value(const QVariant& value);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString Centre_text() const;

    double direction_;
    QVariant value_;
};
