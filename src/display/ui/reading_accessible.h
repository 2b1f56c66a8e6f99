#pragma once
// The painted gauges and the readouts as a screen reader meets them: each
// has a name for what it shows ("Temperature", "Dew point") and its reading
// as the value text ("59.1 °F", "not reported"), also given as the
// description, which is what most screen readers speak after the name. A
// name set on the widget itself (setAccessibleName) is kept.
#include <QString>

class QWidget;

// A widget that shows a reading says what it is and what it reads.
class Shows_reading {
public:
    virtual QString Reading_name() const = 0;
    virtual QString Reading_text() const = 0;
    virtual ~Shows_reading() = default;
};

// Installs the accessibility interface for every widget that is also a
// Shows_reading (the gauges and Readout). Each such widget calls it when it is
// built; only the first call does anything.
void Install_reading_accessibility();

// Tells assistive technology that `widget`'s reading changed: a value change
// carrying the new reading text, and a description change (Qt drops them
// while no assistive technology listens). The reading listener hears it too.
void Announce_reading(QWidget* widget, const QString& reading);

// One listener for every announcement, or nullptr for none (the program sets
// none). Tests listen here: their offscreen desktop has no accessibility
// layer to carry the events.
using Reading_listener = void (*)(QWidget* widget, const QString& reading);
void Set_reading_listener(Reading_listener listener);
