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
//
// For assistive technology a readout is named for what it shows, by its
// control name ("dewpoint" is "Dew point"; else its tooltip, else its text),
// and reads its text, or "not reported" for "---". A changed text is
// announced when the readout is next drawn (QLabel::setText cannot be
// overridden, and a readout nobody can see has nothing to announce).
#include <QLabel>

#include "display/ui/reading_accessible.h"

class Readout : public QLabel, public Shows_reading {
    Q_OBJECT

public:
    explicit Readout(QWidget* parent = nullptr);

    QString Reading_name() const override;
    QString Reading_text() const override;

    // The width `text` takes when drawn by this readout, in logical pixels.
    int Text_width(const QString& text) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool drawn_ = false;
    QString announced_;  // the text last drawn
};

// Makes "Readout" available to forms. Calling again is harmless.
void Register_readout_widget();
