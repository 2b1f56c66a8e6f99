/*
 * Lists controls by name and Qt widget class, using the same name constants as the code that later
 * looks the controls up. The about and options lists are fixed, while link buttons are appended to
 * a list the caller hands in.
 */
#include "links/ui/links_catalogue.h"

#include <cstring>

#include "links/ui/about_controls.h"
#include "links/ui/link_controls.h"
#include "links/ui/program_controls.h"

std::vector<Declared_control> About_declared_controls() {
    return {{about_panel::Version, "QLabel"},
            {about_panel::Last_version, "QLabel"},
            {about_panel::Upgrade, "QPushButton"},
            {about_panel::Close, "QPushButton"}};
}

std::vector<Declared_control> Program_declared_controls() {
    return {{program_panel::Update_timer, "QSpinBox"}, {program_panel::Start_hidden, "QCheckBox"},
            {program_panel::Run_startup, "QCheckBox"},  {program_panel::Balloon_sw, "QCheckBox"},
            {program_panel::Balloon_top, "QCheckBox"},  {program_panel::Close, "QPushButton"}};
}

std::vector<Declared_control> With_link_buttons(const char* form,
                                                std::vector<Declared_control> controls) {
    struct Form_button {
        const char* form;
        const char* control;
    };
    // One row per button, so a form may appear more than once: "radar" gains two buttons, "maps"
    // one.
    static const Form_button buttons[] = {
        {"live", link_buttons::Station}, {"live", link_buttons::Forecast},
        {"maps", link_buttons::Maps},    {"radar", link_buttons::Radar},
        {"radar", link_buttons::Radar_faq}, {"alert", link_buttons::Warning_map},
        {"warning", link_buttons::Severe},
    };
    // The form names are compared as text, not as pointers. A form without a row gets its list
    // back unchanged.
    for (const Form_button& b : buttons)
        if (std::strcmp(b.form, form) == 0) controls.push_back({b.control, "QToolButton"});
    return controls;
}
