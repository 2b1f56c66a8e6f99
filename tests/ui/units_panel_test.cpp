/*
 * Drives the units panel through the running shell: the tests start it, open the panel, set
 * buttons and switches, close it, and compare the global Units with what the controls should mean.
 * Choices reach Units when the panel is read, at start-up or on closing, so many tests check both
 * the controls and Units. Panels.PanelConversion holds the handle and is below 1 while no panel is
 * loaded. Since Units outlives a Stop, tests that prove saving clear it between Stop and the next
 * Start.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/ui/views.h"
#include "calc/ui/units_controls.h"
#include "calc/ui/units_panel.h"
#include "calc/units.h"
#include "platform/controls.h"
#include "platform/panel_handles.h"
#include "platform/panels.h"
#include "shell_fixture.h"

namespace {

using namespace units_panel;

// Ties a button group to its click handler, so the handler can also be called directly with a
// control name that a real click in that group would never pass.
struct Group_case {
    const char* title;
    Button_group group;
    int (*handler)(int panel, const char* control);
};

// The pairing can't be read off the handler names: Distance goes with Altitude_convert and
// Rainfall with Dist_convert.
const Group_case all_groups[] = {
    {"temperature", Temperature, Temp_convert}, {"wind", Wind, Wind_convert},
    {"barometer", Barometer, Barometer_convert}, {"rain rate", Rain_rate, Rain_convert},
    {"distance", Distance, Altitude_convert},   {"rainfall", Rainfall, Dist_convert},
};

using Choices = std::array<int, Conversions_size>;

// Copies the C array into a std::array so that EXPECT_EQ compares element values rather than
// addresses.
Choices Current_conversions() {
    Choices c{};
    std::copy(std::begin(Units.Conversions), std::end(Units.Conversions), c.begin());
    return c;
}

bool On(const char* name) { return GetCtrlInt(Panels.PanelConversion, name) != 0; }

// Goes through the real button, so the connected handler runs, unlike setting the value with
// SetCtrlVal. The ASSERT leaves only this helper when the button is missing; the calling test
// carries on with a failure recorded.
void Click(const char* name) {
    auto* button = qobject_cast<QAbstractButton*>(Ctrl(Panels.PanelConversion, name));
    ASSERT_NE(button, nullptr) << name;
    button->click();
}

// The names of the group's buttons that are on.
std::vector<std::string> On_in(const Button_group& group) {
    // Names come out in the group's own order, so comparing with a one-element vector proves both
    // which button is on and that no other is.
    std::vector<std::string> on;
    for (std::size_t i = 0; i < group.size; ++i)
        if (On(group.buttons[i])) on.emplace_back(group.buttons[i]);
    return on;
}

// A complete set of choices as the user makes them, and what it must read as.
struct Profile {
    const char* title;
    // One button per group, clicked in this order; Apply leaves any group not named here as it
    // was.
    std::vector<const char*> clicks;
    int date_style, time_style;
    // Elements beyond those listed are zero by aggregate initialization, so comparing the whole
    // array also catches a stray write to an unused element.
    Choices expected;  // Conversions[0..24]
};

// Expected element values: [2] wind, [4] temperature, [5] barometer,
// [6] rain rate, [7] distance, [8] rainfall, [9] temperature rate.
const Profile metric_profile = {
    "metric, day first",
    {Temp_c, Wind_kts, Baro_mb, Rain_rate_mm, Distance_km, Rainfall_mm},
    1,
    0,
    {0, 0, 1, 0, 1, 2, 1, 1, 1, 1}};
// Differs from the metric profile in every group but distance, so values left over from that one
// show up. Element 9 has no button in the list and follows the temperature: 1 with Temp_c, 0 with
// Temp_f.
const Profile mixed_profile = {
    "back to F with m/s and hPa, 24-hour clock",
    {Temp_f, Wind_ms, Baro_hpa, Rain_rate_in, Distance_km, Rainfall_in},
    0,
    1,
    {0, 0, 3, 0, 0, 3, 0, 1, 0, 0}};

// Changes the controls only. Units stays as it was until the panel is read.
void Apply(const Profile& p) {
    for (const char* name : p.clicks) Click(name);
    SetCtrlVal(Panels.PanelConversion, Date_style, p.date_style);
    SetCtrlVal(Panels.PanelConversion, Time_style, p.time_style);
}

void Expect_in_force(const Profile& p) {
    EXPECT_EQ(Current_conversions(), p.expected) << p.title;
    EXPECT_EQ(Units.Date_format, p.date_style) << p.title;
    EXPECT_EQ(Units.Time_format, p.time_style) << p.title;
}

void Expect_shown(const Profile& p) {
    for (const char* name : p.clicks) EXPECT_TRUE(On(name)) << p.title << ": " << name;
    EXPECT_EQ(GetCtrlInt(Panels.PanelConversion, Date_style), p.date_style) << p.title;
    EXPECT_EQ(GetCtrlInt(Panels.PanelConversion, Time_style), p.time_style) << p.title;
}

// Clears the values in memory but neither the controls nor anything saved, so what appears in
// Units after a later Start must have been read back.
void Forget_choices() {
    std::fill(std::begin(Units.Conversions), std::end(Units.Conversions), 0);
    Units.Date_format = Units.Time_format = 0;
}

class Units_panel : public Shell_test {
protected:
    // Units is global and would carry one test's choices into the next. It is cleared after the
    // shared teardown, so nothing that runs there can leave values behind.
    void TearDown() override {
        Shell_test::TearDown();
        Forget_choices();
    }
};

}  // namespace

TEST_F(Units_panel, WithNothingSavedEveryGroupReadsAsTheUsUnit) {
    // Ones are put in first, so the zeros expected below must be written by start-up and can't
    // just be left from before. Element 0 is not marked this way.
    std::fill(std::begin(Units.Conversions) + 1, std::end(Units.Conversions), 1);
    Units.Date_format = Units.Time_format = 1;
    ASSERT_EQ(Start(), 0);
    EXPECT_EQ(Current_conversions(), Choices{}) << "start-up reads the panel before any parse";
    EXPECT_EQ(Units.Date_format, 0);
    EXPECT_EQ(Units.Time_format, 0);
    EXPECT_LT(Panels.PanelConversion, 1) << "start-up discards the panel once read";

    Run_menu_command(Item_units);
    ASSERT_GT(Panels.PanelConversion, 0);
    EXPECT_TRUE(Panel_visible(Panels.PanelConversion));
    EXPECT_TRUE(Panel_widget(Panels.PanelConversion)->isWindow());
    // The first button of each group is the one for value 0, so it alone must be on.
    for (const Group_case& g : all_groups)
        EXPECT_EQ(On_in(g.group), std::vector<std::string>{g.group.buttons[0]}) << g.title;
}

TEST_F(Units_panel, ChoicesAreSavedOnCloseAndInForceFromTheNextStart) {
    ASSERT_EQ(Start(), 0);
    const Profile* previous = nullptr;
    // The second round opens the panel on the first round's saved choices, which shows that saved
    // values reach the controls as well as Units, and that they can be overwritten.
    for (const Profile* p : {&metric_profile, &mixed_profile}) {
        Conversion_menu();
        ASSERT_GT(Panels.PanelConversion, 0);
        if (previous) Expect_shown(*previous);
        Apply(*p);
        EXPECT_EQ(Close_conversion(), 0);
        EXPECT_LT(Panels.PanelConversion, 1);
        Expect_in_force(*p);

        Stop();
        // Without this the check after the restart would pass on values still in memory, even if
        // nothing had been saved.
        Forget_choices();
        ASSERT_EQ(Start(), 0);
        Expect_in_force(*p);
        previous = p;
    }
}

TEST_F(Units_panel, ClicksChangeNothingUntilThePanelIsClosed) {
    ASSERT_EQ(Start(), 0);
    Conversion_menu();
    // Kept to tell a reused panel from a reloaded one. A reload would also lose the clicks made so
    // far, which Expect_shown would catch.
    const int handle = Panels.PanelConversion;
    Apply(metric_profile);
    EXPECT_EQ(Current_conversions(), Choices{});
    EXPECT_EQ(Units.Date_format, 0);

    Conversion_menu();
    EXPECT_EQ(Panels.PanelConversion, handle) << "an open panel is not loaded again";
    Expect_shown(metric_profile);

    Stop();  // ends without the Close button: nothing is saved
    ASSERT_EQ(Start(), 0);
    EXPECT_EQ(Current_conversions(), Choices{});
    Conversion_menu();
    EXPECT_TRUE(On(Temp_f));
    EXPECT_FALSE(On(Temp_c));
}

TEST_F(Units_panel, AGroupHandlerLeavesOnlyTheClickedButtonOn) {
    ASSERT_EQ(Start(), 0);
    Conversion_menu();
    for (const Group_case& g : all_groups) {
        for (std::size_t i = 0; i < g.group.size; ++i) {
            const char* clicked = g.group.buttons[i];
            // Every button starts on, so a single click has to clear all the others, and the
            // clicked one, on already, must end up on too.
            for (std::size_t j = 0; j < g.group.size; ++j)
                SetCtrlVal(Panels.PanelConversion, g.group.buttons[j], 1);
            Click(clicked);
            EXPECT_EQ(On_in(g.group), std::vector<std::string>{clicked}) << g.title;
            Click(clicked);
            EXPECT_EQ(On_in(g.group), std::vector<std::string>{clicked})
                << g.title << ": clicking the chosen button keeps it chosen";
        }
        const std::vector<std::string> before = On_in(g.group);
        // The stranger must come from outside the group under test: Wind gets Temp_c, and all
        // other groups get Wind_kts.
        const char* stranger = g.group.buttons == Wind_buttons ? Temp_c : Wind_kts;
        g.handler(Panels.PanelConversion, stranger);
        EXPECT_EQ(On_in(g.group), before) << g.title << ": another group's button is ignored";
    }
}

TEST_F(Units_panel, ReadingTakesTheFirstButtonOnAndNoneOnAsTheUsUnit) {
    ASSERT_EQ(Start(), 0);
    Conversion_menu();
    struct Case {
        Button_group group;
        // Needs one entry for each button of the group, because the loop below indexes it up to
        // group.size.
        std::vector<int> states;  // per button, as a hand-edited file could hold
        int unit_type;
        int expected;
    };
    // The index of the first button that is on becomes the value: {0, 1, 0, 1} gives 1 and the
    // later 1 is ignored, while {0, 0} falls back to 0.
    const Case cases[] = {
        {Barometer, {0, 1, 0, 1}, Unit_barometer, 1},
        {Wind, {0, 0, 1, 1}, Unit_wind_speed, 2},
        {Temperature, {0, 0}, Unit_temperature, 0},
        {Distance, {1, 1}, Unit_distance, 0},
    };
    for (const Case& c : cases)
        for (std::size_t i = 0; i < c.group.size; ++i)
            SetCtrlVal(Panels.PanelConversion, c.group.buttons[i], c.states[i]);
    Get_conversion_settings();
    for (const Case& c : cases) EXPECT_EQ(Units.Conversions[c.unit_type], c.expected) << c.unit_type;
}

TEST_F(Units_panel, ReadingWithoutThePanelKeepsTheChoices) {
    ASSERT_EQ(Start(), 0);
    Conversion_menu();
    Apply(metric_profile);
    Close_conversion();
    // The panel is already gone here. Both this read and the second close must leave Units alone
    // instead of taking absent buttons for zeros.
    Get_conversion_settings();
    EXPECT_EQ(Close_conversion(), 0);
    Expect_in_force(metric_profile);
}

TEST_F(Units_panel, CloseButtonAndCloseBoxBothApplyAndSave) {
    struct Case {
        const char* title;
        void (*close)();
    };
    const Case cases[] = {
        {"Close button, clicked twice",
         [] {
             // The second click needs the button to exist still, so the first may not destroy the
             // panel on the spot.
             Click(Close);
             Click(Close);
         }},
        {"window close box", [] { Panel_widget(Panels.PanelConversion)->close(); }},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Start(), 0);
        Conversion_menu();
        Apply(metric_profile);
        c.close();
        // Lets work queued by the close finish before the handle and the values are checked.
        QApplication::processEvents();
        EXPECT_LT(Panels.PanelConversion, 1) << c.title;
        Expect_in_force(metric_profile);

        Stop();
        Forget_choices();
        ASSERT_EQ(Start(), 0);
        Expect_in_force(metric_profile);
        Stop();
        // A new directory and cleared choices keep the second case from passing on what the first
        // one saved. Stop comes first, so the shell is not running while its directory is
        // replaced.
        data_ = std::make_unique<QTemporaryDir>();
        Forget_choices();
    }
}

TEST_F(Units_panel, ClosingSetsTheThermometerScaleForTheTemperatureUnit) {
    ASSERT_EQ(Start(), 0);
    QWidget* thermometer = Ctrl(Panels.PanelLive, "thermometer");
    // When the live panel has no such control, a plain QWidget of that name takes its place;
    // setProperty then stores the limits as dynamic properties.
    if (!thermometer) {
        thermometer = new QWidget(Panel_widget(Panels.PanelLive));
        thermometer->setObjectName("thermometer");
    }
    // Zero matches none of the expected limits, so a close that sets nothing fails the checks.
    thermometer->setProperty("minimum", 0.0);
    thermometer->setProperty("maximum", 0.0);

    struct Case {
        const char* button;
        double minimum, maximum;
    };
    // Fahrenheit, the default unit, goes second so that its case needs a real change back from
    // Celsius.
    for (const Case& c : {Case{Temp_c, -45, 50}, Case{Temp_f, -50, 120}}) {
        Conversion_menu();
        Click(c.button);
        Close_conversion();
        EXPECT_DOUBLE_EQ(thermometer->property("minimum").toDouble(), c.minimum) << c.button;
        EXPECT_DOUBLE_EQ(thermometer->property("maximum").toDouble(), c.maximum) << c.button;
    }
}
