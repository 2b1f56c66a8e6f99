/*
 * Runs the panel where the user picks display units and copies the picks into the shared Units.
 * Conversion_menu_callback loads the panel, connects its buttons, recalls the saved state and
 * reads it; unit clicks after that only change which button is on. Closing, by button or window
 * box, reads the controls into Units, saves and discards the panel, then has the shell apply the
 * units and update. Panels.PanelConversion holds the handle, and a value below 1 means there is no
 * panel to work on.
 */
#include "calc/ui/units_panel.h"

#include <QAbstractButton>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QWidget>
#include <cstring>

#include "base/data_dirs.h"
#include "base/shell.h"
#include "calc/ui/units_controls.h"
#include "calc/units.h"
#include "platform/controls.h"
#include "platform/panel_handles.h"
#include "platform/panel_state.h"
#include "platform/panels.h"

namespace {

using units_panel::Button_group;

// Passed to both RecallPanelState and SavePanelState; the two must agree for the choices to come
// back at the next load.
constexpr int Units_state_index = 2;

QString Settings_path() { return QString::fromStdString(Settings_file()); }

// Position of `control` in the group, or -1.
int Position_in(const Button_group& group, const char* control) {
    if (!control) return -1;
    for (std::size_t i = 0; i < group.size; ++i)
        if (std::strcmp(group.buttons[i], control) == 0) return static_cast<int>(i);
    return -1;
}

// Position of the group's first button that is on; 0 when none is.
int First_on(int panel, const Button_group& group) {
    for (std::size_t i = 0; i < group.size; ++i)
        if (GetCtrlInt(panel, group.buttons[i]) != 0) return static_cast<int>(i);
    return 0;
}

int Select_in_group(int panel, const Button_group& group, const char* control) {
    // A click on the third wind button gives position 2 and sets the group to 0, 0, 1, 0, which
    // First_on later reads back as 2. A null name or one from another group changes nothing.
    const int chosen = Position_in(group, control);
    if (chosen < 0) return 0;
    for (std::size_t i = 0; i < group.size; ++i)
        SetCtrlVal(panel, group.buttons[i], static_cast<int>(i) == chosen ? 1 : 0);
    return 0;
}

// Which elements of `Conversions` each group writes, in the order they are read.
struct Group_read {
    Button_group group;
    int unit_type;
    int also_unit_type;  // 0: none
};

// The temperature group fills two elements, so Unit_temp_rate follows the temperature choice.
const Group_read group_reads[] = {
    {units_panel::Distance, Unit_distance, 0},
    {units_panel::Rainfall, Unit_rainfall, 0},
    {units_panel::Barometer, Unit_barometer, 0},
    {units_panel::Rain_rate, Unit_rain_rate, 0},
    {units_panel::Temperature, Unit_temperature, Unit_temp_rate},
    {units_panel::Wind, Unit_wind_speed, 0},
};

struct Group_handler {
    Button_group group;
    int (*handler)(int panel, const char* control);
};

// Altitude_convert serves the distance buttons and Dist_convert the rainfall buttons, whatever
// their names suggest.
const Group_handler group_handlers[] = {
    {units_panel::Temperature, Temp_convert},   {units_panel::Wind, Wind_convert},
    {units_panel::Barometer, Barometer_convert}, {units_panel::Rain_rate, Rain_convert},
    {units_panel::Distance, Altitude_convert},  {units_panel::Rainfall, Dist_convert},
};

// Closing runs from the event loop, never inside the click or close event of
// the window it discards.
void Close_later(QWidget* panel) {
    // The panel is the context object, so the queued call is dropped if the window is destroyed
    // first.
    QMetaObject::invokeMethod(panel, [] { Close_conversion(); }, Qt::QueuedConnection);
}

// The window's own close box acts as its Close button.
class Close_box : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* panel = qobject_cast<QWidget*>(watched);
        if (event->type() != QEvent::Close || !panel || panel != Panel_widget(Panels.PanelConversion))
            return false;
        // Ignoring the event and returning true keeps the window alive until the queued close has
        // read and saved its controls.
        event->ignore();
        Close_later(panel);
        return true;
    }
};

void Connect_units_panel(int panel) {
    QWidget* w = Panel_widget(panel);
    if (!w) return;
    // The window is the filter's parent and deletes it along with itself.
    w->installEventFilter(new Close_box(w));
    for (const Group_handler& g : group_handlers) {
        for (std::size_t i = 0; i < g.group.size; ++i) {
            // The name is a string constant, so the lambda can keep the pointer after this loop
            // ends.
            const char* name = g.group.buttons[i];
            if (auto* button = qobject_cast<QAbstractButton*>(Ctrl(panel, name)))
                QObject::connect(button, &QAbstractButton::clicked, button,
                                 [panel, name, handler = g.handler] { handler(panel, name); });
        }
    }
    if (auto* close = qobject_cast<QAbstractButton*>(Ctrl(panel, units_panel::Close)))
        QObject::connect(close, &QAbstractButton::clicked, w, [w] { Close_later(w); });
}

}  // namespace

void Conversion_menu() {
    Conversion_menu_callback();
    DisplayPanel(Panels.PanelConversion);
}

int Conversion_menu_callback() {
    // A panel already loaded is kept as it is, so its buttons are not connected twice.
    if (Panels.PanelConversion > 0) return 0;
    Panels.PanelConversion = LoadPanel(0, QStringLiteral("units"));
    if (Panels.PanelConversion < 1) return Panels.PanelConversion;
    Connect_units_panel(Panels.PanelConversion);
    const int result = RecallPanelState(Panels.PanelConversion, Settings_path(), Units_state_index);
    // Read after the recall, whatever that returned, so that Units matches what the panel shows.
    Get_conversion_settings();
    return result;
}

void Get_conversion_settings() {
    if (Panels.PanelConversion < 1 || !Panel_widget(Panels.PanelConversion)) return;
    // Element 0 is left alone; group_reads uses 0 to mean that there is no second element.
    for (int t = 1; t < Conversions_size; ++t) Units.Conversions[t] = 0;
    for (const Group_read& r : group_reads) {
        const int choice = First_on(Panels.PanelConversion, r.group);
        Units.Conversions[r.unit_type] = choice;
        if (r.also_unit_type) Units.Conversions[r.also_unit_type] = choice;
    }
    Units.Date_format = GetCtrlInt(Panels.PanelConversion, units_panel::Date_style) ? 1 : 0;
    Units.Time_format = GetCtrlInt(Panels.PanelConversion, units_panel::Time_style) ? 1 : 0;
}

int Temp_convert(int panel, const char* control) {
    return Select_in_group(panel, units_panel::Temperature, control);
}
int Wind_convert(int panel, const char* control) {
    return Select_in_group(panel, units_panel::Wind, control);
}
int Barometer_convert(int panel, const char* control) {
    return Select_in_group(panel, units_panel::Barometer, control);
}
int Rain_convert(int panel, const char* control) {
    return Select_in_group(panel, units_panel::Rain_rate, control);
}
int Altitude_convert(int panel, const char* control) {
    return Select_in_group(panel, units_panel::Distance, control);
}
int Dist_convert(int panel, const char* control) {
    return Select_in_group(panel, units_panel::Rainfall, control);
}

int Close_conversion() {
    if (Panels.PanelConversion < 1 || !Panel_widget(Panels.PanelConversion)) return 0;
    // The order matters: the controls must be read while the panel still exists, and Units must be
    // filled before the shell applies it.
    Get_conversion_settings();
    Close_conversion_settings();
    Shell().Apply_units();
    Shell().Update_all();
    return 0;
}

void Close_conversion_settings() {
    // Saving needs the loaded panel, so it comes before the discard, whose return value replaces
    // the handle.
    SavePanelState(Panels.PanelConversion, Settings_path(), Units_state_index);
    Panels.PanelConversion = DiscardPanel(Panels.PanelConversion);
}

