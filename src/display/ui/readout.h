#pragma once
// A one-line text readout whose digits all take the same width (tabular
// figures) in any font, so that a reading that changes from 71.1 to 88.8 keeps
// its place and its neighbours do not jump. Qt 6.4 cannot ask a font for its
// tabular figures, and many desktop fonts default to proportional ones, so
// each digit is drawn centred in a cell as wide as the widest digit.
//
// Otherwise it behaves as a QLabel (text, alignment, font, palette, tooltip):
// plain text on one line; a text too long for the widget ends in an ellipsis.
// Forms name it "Readout".
#include <QLabel>

class Readout : public QLabel {
    Q_OBJECT

public:
    explicit Readout(QWidget* parent = nullptr);

    // The width `text` takes when drawn by this readout, in logical pixels.
    int Text_width(const QString& text) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Makes "Readout" available to forms. Calling again is harmless.
void Register_readout_widget();
