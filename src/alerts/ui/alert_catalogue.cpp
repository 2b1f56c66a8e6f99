/*
 * Builds the lists that pair control names of the three alert panels with their widget classes.
 * The alarms list joins prefixes with slot or level numbers, while the other two hold one fixed
 * name each. Numbered names come from Slot_ctrl, which the panel code also uses for its lookups,
 * so both sides agree.
 */
#include "alerts/ui/alert_catalogue.h"

#include <deque>
#include <string>

#include "alerts/alarm_eval.h"
#include "alerts/ui/alert_controls.h"

namespace {

// The slot names live as long as the run: the catalogue keeps their pointers.
const char* Kept_name(const char* prefix, int i) {
    // Each call adds an entry, so building the alarms list twice stores its names twice and leaves
    // the earlier pointers valid.
    static std::deque<std::string> names;  // growing never moves an element
    names.push_back(Slot_ctrl(prefix, i));
    return names.back().c_str();
}

}  // namespace

std::vector<Declared_control> Alarm_declared_controls() {
    namespace ap = alarm_panel;
    std::vector<Declared_control> controls;
    const struct {
        const char* prefix;
        const char* widget_class;
    } slots[] = {{ap::Led, "QLabel"},         {ap::Parameter, "QComboBox"},
                 {ap::Scope, "QComboBox"},    {ap::Min, "QDoubleSpinBox"},
                 {ap::Max, "QDoubleSpinBox"}, {ap::File, "QLineEdit"},
                 {ap::Browse, "QToolButton"}},
      levels[] = {{ap::Advisory_on, "QCheckBox"},
                  {ap::Advisory_file, "QLineEdit"},
                  {ap::Advisory_browse, "QToolButton"},
                  {ap::Advisory_test, "QPushButton"}};
    // Controls go in slot by slot: alarm_led_1, alarm_param_1 and so on to alarm_browse_1, then
    // alarm_led_2.
    for (int i = 1; i <= Alarm_slots; ++i)
        for (const auto& s : slots) controls.push_back({Kept_name(s.prefix, i), s.widget_class});
    for (int level = 1; level <= Advisory_levels; ++level)
        for (const auto& s : levels)
            controls.push_back({Kept_name(s.prefix, level), s.widget_class});
    controls.push_back({ap::Interval, "QSpinBox"});
    controls.push_back({ap::Notify, "QCheckBox"});
    return controls;
}

std::vector<Declared_control> Warning_declared_controls() {
    return {{warning_panel::Text, "QPlainTextEdit"}};
}

std::vector<Declared_control> Alert_declared_controls() {
    return {{alert_panel::Severe_map, "QComboBox"}};
}
