// The program options panel with its autostart entry, the about panel with the
// version check and upgrade command, and the link buttons, on the real
// start-up.
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QCoreApplication>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/ui/shell_state.h"
#include "app/ui/views.h"
#include "base/config.h"
#include "brand/icon_strip.h"
#include "brand/ui/brand.h"
#include "feed/records.h"
#include "links/ui/about_controls.h"
#include "links/ui/link_controls.h"
#include "links/ui/links.h"
#include "links/ui/program_controls.h"
#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/panel_handles.h"
#include "platform/panels.h"
#include "shell_fixture.h"

namespace {

// Fixture that starts the real shell with two outside effects redirected: the autostart entry goes
// under a temporary configuration folder, and web addresses land in a list instead of a browser.
// Start() is left to the test bodies, so a test can write the settings file first.
class Links_test : public Shell_test {
protected:
    void SetUp() override {
        Shell_test::SetUp();
        const char* old = std::getenv("XDG_CONFIG_HOME");
        had_config_ = old != nullptr;
        // Copied into a string because the pointer from getenv may no longer be valid once qputenv
        // changes the variable. The separate flag tells an unset variable from an empty one, so
        // TearDown can restore either state.
        if (had_config_) old_config_ = old;
        qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
        Set_web_opener([this](const std::string& address) { opened.push_back(address); });
    }
    void TearDown() override {
        // The opener captured this fixture by pointer, so it must be dropped before the fixture is
        // destroyed.
        Set_web_opener(nullptr);
        Shell_test::TearDown();
        // Restored only after the base TearDown, so whatever that runs still sees the temporary
        // folder and not the user's own.
        if (had_config_) qputenv("XDG_CONFIG_HOME", old_config_.c_str());
        else qunsetenv("XDG_CONFIG_HOME");
    }

    // Must run before Start() to have an effect on the loaded options. It makes the data folder
    // itself, since the program may not have run there yet.
    void Seed_settings(const QByteArray& json) {
        QDir().mkpath(QDir(data_->path()).filePath(QStringLiteral("data")));
        QFile file(Data_file(QStringLiteral("setup.bin")));
        // A failed ASSERT returns from this helper only; the calling test is marked as failed but
        // carries on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(json);
    }
    QString Entry_path() const { return config_.filePath(QStringLiteral("autostart/nimbrel.desktop")); }
    // A missing file gives an empty array, so the contains() checks fail plainly and need no test
    // for existence.
    QByteArray Entry() const {
        QFile file(Entry_path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void Click(int panel, const char* name) {
        auto* button = qobject_cast<QAbstractButton*>(Ctrl(panel, name));
        ASSERT_NE(button, nullptr) << name;
        button->click();
    }
    // WriteOnly truncates the file, so a second call replaces the earlier version line and an
    // empty text leaves an empty file.
    void Write_version_file(const QByteArray& text) {
        QFile file(Data_file(QStringLiteral("upgrade.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    bool Indicator_shown() const {
        return Ctrl_visible(Panels.PanelStatus, status_panel_upgrade::Indicator);
    }

    QTemporaryDir config_;
    bool had_config_ = false;
    std::string old_config_;
    std::vector<std::string> opened;
};

// The interval never leaves 0 to 60 minutes, whatever the settings file says.
TEST_F(Links_test, IntervalFromAnEditedSettingsFileIsClamped) {
    // The first pair is spelled out so the list's element type can be deduced from it; the bare
    // braces after it then convert to that type.
    for (const auto& [saved, expected] : {std::pair{"600", 60}, {"-5", 0}, {"0", 0}, {"30", 30}}) {
        Seed_settings(QByteArray("{\"panels\": {\"13\": {\"update_timer\": ") + saved + "}}}");
        ASSERT_EQ(Start(), 0);
        // Checked before the panel opens, so the limit is shown to apply to the loaded option
        // itself and not just to the control: 600 becomes 60 and -5 becomes 0.
        EXPECT_EQ(Options.Update_timer, expected) << saved;
        Program_menu();
        EXPECT_EQ(GetCtrlInt(Options.PanelProgram, program_panel::Update_timer), expected) << saved;
        Close_program(Options.PanelProgram, program_panel::Close);
        EXPECT_EQ(Options.PanelProgram, 0);
        Stop();
    }
}

TEST_F(Links_test, StartAtLogonWritesTheAutostartEntry) {
    ASSERT_EQ(Start(), 0);
    Program_menu();
    ASSERT_GT(Options.PanelProgram, 0);

    // The entry is read back with the panel still open, so the click itself must write it, not the
    // closing of the panel.
    Click(Options.PanelProgram, program_panel::Run_startup);
    EXPECT_EQ(Options.Run_startup, 1);
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    QByteArray entry = Entry();
    // The newlines on both sides make this match a whole line, and the quotes keep a program path
    // with spaces as one argument.
    EXPECT_TRUE(entry.contains("\nExec=\"" + program.toUtf8() + "\"\n")) << entry.toStdString();
    EXPECT_TRUE(entry.contains("\nHidden=false\n"));

    // Off keeps the entry, hidden.
    Click(Options.PanelProgram, program_panel::Run_startup);
    EXPECT_EQ(Options.Run_startup, 0);
    entry = Entry();
    EXPECT_TRUE(entry.contains("\nHidden=true\n")) << entry.toStdString();

    // The entry is the truth: switched on behind the panel's back, it reads on.
    Close_program(Options.PanelProgram, program_panel::Close);
    QFile::remove(Entry_path());
    QFile file(Entry_path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // This entry has no Hidden line, and that counts as on, although the last click left the
    // option at 0.
    file.write("[Desktop Entry]\nType=Application\nExec=/somewhere/nimbrel\n");
    // Closing flushes QFile's buffer; otherwise Program_menu could read an entry that is still
    // empty on disk.
    file.close();
    Program_menu();
    EXPECT_EQ(Options.Run_startup, 1);
    EXPECT_EQ(GetCtrlInt(Options.PanelProgram, program_panel::Run_startup), 1);
    Close_program(Options.PanelProgram, program_panel::Close);

    // Removed by hand: the switch stays as it was saved (on).
    QFile::remove(Entry_path());
    Program_menu();
    EXPECT_EQ(GetCtrlInt(Options.PanelProgram, program_panel::Run_startup), 1);
    EXPECT_EQ(Options.Run_startup, 1);
}

// Each balloon switch also draws every view again (the condition pictures
// among them), not only the feeds.
TEST_F(Links_test, OnTopIsDimmedWhileTheBalloonIsOff) {
    ASSERT_EQ(Start(), 0);
    Program_menu();
    EXPECT_EQ(Options.Balloon_sw, 0);
    EXPECT_TRUE(Ctrl_dimmed(Options.PanelProgram, program_panel::Balloon_top));
    // Cleared first, so the 1 found below can come only from the click.
    Icon_strip.Refresh_icon_flag = 0;
    Click(Options.PanelProgram, program_panel::Balloon_sw);
    EXPECT_EQ(Options.Balloon_sw, 1);
    EXPECT_FALSE(Ctrl_dimmed(Options.PanelProgram, program_panel::Balloon_top));
    EXPECT_EQ(Icon_strip.Refresh_icon_flag, 1) << "the views are drawn again";
    Click(Options.PanelProgram, program_panel::Balloon_sw);
    EXPECT_TRUE(Ctrl_dimmed(Options.PanelProgram, program_panel::Balloon_top));
}

// Choosing Options while its window is open brings it forward with the
// user's unsaved changes, instead of reading the saved options over them.
TEST_F(Links_test, OptionsChosenAgainKeepWhatIsBeingEdited) {
    Seed_settings(R"({"panels": {"13": {"update_timer": 10, "start_hidden": 0}}})");
    ASSERT_EQ(Start(), 0);
    Program_menu();
    const int panel = Options.PanelProgram;
    // Both edits differ from the saved 10 and 0, so a reload by the second Program_menu would show
    // up in either control.
    SetCtrlVal(Options.PanelProgram, program_panel::Update_timer, 25);
    SetCtrlVal(Options.PanelProgram, program_panel::Start_hidden, 1);
    Program_menu();
    EXPECT_EQ(Options.PanelProgram, panel);
    EXPECT_EQ(GetCtrlInt(Options.PanelProgram, program_panel::Update_timer), 25);
    EXPECT_EQ(GetCtrlInt(Options.PanelProgram, program_panel::Start_hidden), 1);
    Close_program(Options.PanelProgram, program_panel::Close);
    // The edited value reaches the option once the panel closes, so the second opening has not cut
    // the panel off from its options.
    EXPECT_EQ(Options.Update_timer, 25);
}

TEST_F(Links_test, VersionCheckShowsTheIndicatorOrTheAboutPanel) {
    ASSERT_EQ(Start(), 0);
    EXPECT_FLOAT_EQ(Version_check.Last_version, 1.00f);
    EXPECT_FALSE(Indicator_shown());

    // The same version as the running 1.00 is not an upgrade; 1.01 below is the smallest step up
    // in two decimals.
    Write_version_file("Nimbrel,1.00,http://corvane.test/get.html\n");
    Process_upgrade();
    EXPECT_FALSE(Indicator_shown());

    Write_version_file("Nimbrel,1.01,http://corvane.test/get.html\n");
    Process_upgrade();
    EXPECT_TRUE(Indicator_shown());
    EXPECT_EQ(Version_check.Latest_url.str(), "http://corvane.test/get.html");

    // While the about panel is open a completed check shows there instead.
    Close_about(Panels.PanelAbout, about_panel::Close);
    // The 1.01 check left the indicator showing. It is hidden by hand so that the later check
    // proves the next Process_upgrade did not show it again.
    Set_ctrl_visible(Panels.PanelStatus, status_panel_upgrade::Indicator, false);
    Click(Panels.PanelStatus, status_panel_upgrade::Indicator);  // hidden buttons still click
    ASSERT_GT(Panels.PanelAbout, 0);
    // With no third field the stored address becomes empty, so the one from 1.01 cannot be opened
    // for 1.25.
    Write_version_file("Nimbrel,1.25\n");
    Process_upgrade();
    EXPECT_FALSE(Indicator_shown());
    EXPECT_EQ(GetCtrlString(Panels.PanelAbout, about_panel::Last_version), "1.25");
    EXPECT_EQ(Version_check.Latest_url.str(), "");

    // A file without a first line changes nothing.
    Write_version_file("");
    Process_upgrade();
    EXPECT_FLOAT_EQ(Version_check.Latest, 1.25f);
}

TEST_F(Links_test, UpgradeOpensOnlyWebAddressesAndEndsTheProgram) {
    // One version file and the exact list of addresses that the upgrade command may open for it.
    struct Case {
        QByteArray file;
        std::vector<std::string> opened;
    } cases[] = {
        {"Nimbrel,2.0,http://corvane.test/get.html\n", {"http://corvane.test/get.html"}},
        {"Nimbrel,2.0,javascript:alert(1)\n", {}},
        {"Nimbrel,2.0,file:///etc/passwd\n", {}},
        {"", {}},  // nothing read yet
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Start(), 0);
        // An empty version file changes nothing, so without this reset the last case could still
        // hold the address of an earlier round.
        Version_check.Latest_url = "";
        opened.clear();
        Write_version_file(c.file);
        Process_upgrade();
        About_menu();
        ASSERT_GT(Panels.PanelAbout, 0);
        Upgrade_callback(Panels.PanelAbout, about_panel::Upgrade);
        EXPECT_EQ(opened, c.opened) << c.file.toStdString();
        EXPECT_EQ(Panels.PanelAbout, 0);
        EXPECT_FALSE(Indicator_shown());
        // The program is told to end even when no address was opened. That is why each round has
        // its own Start() and Stop().
        EXPECT_EQ(Shell_data.Quit, 1);
        // With the about panel closed, the command writes to no panel.
        Upgrade_callback(0, about_panel::Upgrade);
        Stop();
    }
}

TEST_F(Links_test, LinkButtonsDimWithoutAPage) {
    ASSERT_EQ(Start(), 0);
    Shown_location.City = "New York";
    Shown_location.State = "NY";
    Shown_location.Zip = "";
    Shown_location.International = "";
    Update_link_buttons();
    EXPECT_FALSE(Ctrl_dimmed(Panels.PanelLive, link_buttons::Forecast));
    Click(Panels.PanelLive, link_buttons::Forecast);
    ASSERT_EQ(opened.size(), 1u);
    // The space in the city name becomes an underscore, so "New York" in "NY" gives
    // /US/NY/New_York.html after the server address.
    EXPECT_EQ(opened[0], Config.Feed_server + "/US/NY/New_York.html");

    // A location given only by its ZIP code has no forecast page.
    Shown_location.City = "";
    Shown_location.State = "";
    Shown_location.Zip = "85377";
    Update_link_buttons();
    EXPECT_TRUE(Ctrl_dimmed(Panels.PanelLive, link_buttons::Forecast));
    EXPECT_TRUE(Ctrl_dimmed(Panels.PanelLive, link_buttons::Station));  // no live station yet

    // Checked again at the click.
    Shown_location.City = "New York";
    Shown_location.State = "NY";
    // Update_link_buttons is not called after the city is set, so the button's state is out of
    // date here. The link is opened from the location as it is now, which adds a second address.
    Open_service_link(Service_link::Forecast);
    EXPECT_EQ(opened.size(), 2u);
    // The conditional below compares pointers, not text; this works because name is taken from the
    // same constants.
    for (const char* name : {link_buttons::Maps, link_buttons::Radar, link_buttons::Radar_faq})
        EXPECT_FALSE(Ctrl_dimmed(name == link_buttons::Maps ? Panels.PanelMaps : Panels.PanelRadar,
                                 name)) << name;
}

TEST_F(Links_test, CoordinateLockHelpExplainsTheLock) {
    ASSERT_EQ(Start(), 0);
    Settings_menu();
    ASSERT_GT(Panels.PanelSettings, 0);
    // Drops popups gathered so far, so the list of titles compared below holds only what the Help
    // click shows.
    popups_->shown.clear();
    Click(Panels.PanelSettings, settings_lock::Help);
    ASSERT_EQ(popups_->titles(), std::vector<std::string>{"Lock Long/Lat"});
    // rfind with position 0 can match only at the very start, so a result of 0 means the text
    // begins with these words.
    EXPECT_EQ(popups_->shown[0].text.rfind("Locking the Longitude and Latitude allows you", 0), 0u);
}

}  // namespace
