#include "app/ui/startup.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <cstdio>
#include <ctime>

#include "alerts/ui/alerts.h"
#include "app/clock.h"
#include "app/ui/app_panels.h"
#include "app/ui/feeds.h"
#include "app/ui/live_gateway_start.h"
#include "app/ui/main_window.h"
#include "app/ui/scheduler.h"
#include "app/ui/shell_services.h"
#include "app/ui/shell_state.h"
#include "app/ui/views.h"
#include "base/config.h"
#include "base/data_dirs.h"
#include "base/popups.h"
#include "base/program_clock.h"
#include "base/startup_trace.h"
#include "brand/ui/brand.h"
#include "brand/ui/brand_controls.h"
#include "calc/ui/units_panel.h"
#include "display/ui/live_panel.h"
#include "display/ui/painted_widgets.h"
#include "display/ui/readout.h"
#include "feed/records.h"
#include "feed/ui/search_list.h"
#include "links/ui/about_controls.h"
#include "links/ui/links.h"
#include "platform/browser_view.h"
#include "platform/config_loader.h"
#include "platform/controls.h"
#include "platform/panel_handles.h"
#include "platform/panel_loader.h"
#include "platform/panel_state.h"
#include "platform/panels.h"
#include "platform/toolbar.h"
#include "platform/plugin_folder.h"
#include "platform/single_instance.h"
#include "platform/tray.h"
#include "store/ui/store.h"
#include "tray/ui/tray_icon.h"

#ifndef NIMBREL_SHARE_DIR
#define NIMBREL_SHARE_DIR "/usr/local/share/nimbrel"
#endif

namespace {

// Which folders were searched, and how a user puts the files where the
// program finds them.
std::string Support_file_error(const QStringList& searched) {
    std::string text =
        "The support files can not be found. Nimbrel looks for menu.uir, with the icons, "
        "sounds and data folders beside it, in:\n";
    for (const QString& folder : searched) text += "    " + To_bytes(folder) + "\n";
    text +=
        "\nInstall Nimbrel again (its Debian package, or \"cmake --install\" from its build "
        "folder), or set the NIMBREL_PROGRAM_DIR environment variable to the folder that holds "
        "menu.uir.";
    return text;
}

// Creates the data folders. When one cannot be created or written, says which
// and why (on standard error and in a pop-up) and returns false: the program
// cannot keep settings or downloads there, so it must not run.
bool Prepare_data_dirs(const QString& data_dir) {
    Data_dir_problem problem;
    if (Make_data_dirs(data_dir.toStdString(), &problem)) return true;
    // Pop-up texts are the program's single-byte text; the folder's name is the
    // file system's (UTF-8).
    const std::string folder = To_bytes(QString::fromLocal8Bit(problem.folder.c_str()));
    const std::string text = "Nimbrel cannot keep its files in the folder\n" + folder + "\n(" +
                             problem.reason +
                             ").\n\nChoose a folder you can write to with the "
                             "NIMBREL_DATA_DIR environment variable, or make this one writable.";
    std::fprintf(stderr, "nimbrel: cannot use the data folder %s: %s\n", problem.folder.c_str(),
                 problem.reason.c_str());
    MessagePopup("Data Folder Error", text);
    return false;
}

void Register_program_widgets() {
    Register_painted_widgets();
    Register_readout_widget();
    Panel_loader::Register_widget(QStringLiteral("BrowserView"),
                                  [](QWidget* parent) { return new BrowserView(parent); });
}

BrowserView* Browser_of(int panel) {
    return qobject_cast<BrowserView*>(Ctrl(panel, browser_panel::Browser));
}

// The five browser views: offsets that hide the pages' own margins, and their
// progress handlers.
void Prepare_browser_views() {
    struct View {
        int* panel;
        const char* form;
        bool full_screen;
        int top, left;
        void (*handler)(long, long);
    };
    const View views[] = {
        {&Panels.PanelWebmap, nullptr, false, -25, -15, ProgressChange},
        {&Panels.PanelBanner, "banner", false, -15, -10, BannerChange},
        {&Panels.PanelLogo, "logo", true, -15, -10, LogoChange},
        {&Panels.PanelRlogo, "rlogo", true, -15, -10, RlogoChange},
        {&Panels.PanelBrandicon, "brandicon", true, -17, -12, BrandiconChange},
    };
    for (const View& v : views) {
        if (v.form) *v.panel = LoadPanel(Panels.PanelMenu, QString::fromLatin1(v.form));
        BrowserView* browser = Browser_of(*v.panel);
        if (!browser) continue;
        browser->Set_full_screen(v.full_screen);
        browser->Set_resizable(v.full_screen);
        browser->Set_top(v.top);
        browser->Set_left(v.left);
        QObject::connect(browser, &BrowserView::ProgressChange, browser, v.handler);
    }
    // The logo opens the brand's home page; the right-hand pane reloads.
    if (auto* link = qobject_cast<QAbstractButton*>(Ctrl(Panels.PanelLogo,
                                                         brand_controls::Tessaly_link)))
        QObject::connect(link, &QAbstractButton::clicked, link, [] { Open_tessaly_link(); });
    if (auto* reload = qobject_cast<QAbstractButton*>(Ctrl(Panels.PanelRlogo,
                                                           brand_controls::Refresh_rlogo)))
        QObject::connect(reload, &QAbstractButton::clicked, reload, [] { Refresh_rlogo(); });
}

void Load_child_panels() {
    const struct {
        int* handle;
        const char* form;
    } children[] = {
        {&Panels.PanelStatus, "status"}, {&Panels.PanelWebmap, "webmap"}, {&Panels.PanelRadar,
                                                                           "radar"},
        {&Panels.PanelLive, "live"},     {&Panels.PanelNet, "net"},       {&Panels.PanelAlert,
                                                                           "alert"},
        {&Panels.PanelWarning, "warning"}, {&Panels.PanelAlarm, "alarm"}, {&Panels.PanelMaps,
                                                                           "maps"},
    };
    for (const auto& c : children) *c.handle = LoadPanel(Panels.PanelMenu,
                                                         QString::fromLatin1(c.form));
    Connect_live_panel();
    Panels.PanelIconselect = LoadPanel(0, QStringLiteral("iconselect"));
    Panels.PanelIcon = LoadPanel(Panels.PanelIconselect, QStringLiteral("icon"));
    Recall_icon_panel();
    Create_tray_icon_state();
    Connect_upgrade_indicator();
    Connect_link_buttons();
}

void Restore_settings_panels() {
    Conversion_menu_callback();
    Panels.PanelConversion = DiscardPanel(Panels.PanelConversion);
    Csv_menu_callback();
    Discard_csv_panel();
    Recall_program_panel();
    Discard_program_panel();
}

void Read_version() {
    Panels.PanelAbout = LoadPanel(0, QStringLiteral("about"));
    Version_check.Version = GetCtrlVal(Panels.PanelAbout, about_panel::Version).toString().toInt();
    Version_check.Last_version =
        GetCtrlVal(Panels.PanelAbout, about_panel::Last_version).toString().toFloat();
    Panels.PanelAbout = DiscardPanel(Panels.PanelAbout);
}

void Install_tray_icon() {
    const std::string name = Display_name();
    const std::string own_icon = Join_path(Dirs.Directory_name.str(), "default.ico");
    const std::string icon = QFile::exists(QString::fromStdString(own_icon))
                                 ? own_icon
                                 : Join_path(Join_path(Dirs.Directory_name.str(), "icons"), "nimbrel.ico");
    Install_tray_commands({Hide_panels,
                           [](int view) {
                               Shell_data.Menu = view;
                               Menu_callback();
                           },
                           [] { return Shell_data.Menu; }, Quit_program_callback});
    TrayIconHandle2 = InstallSysTrayIcon(icon, "Click - " + name, [](Tray_event event, int item) {
        TaskbarIconCB(static_cast<int>(event), item);
    });
    AttachTrayIconMenu(TrayIconHandle2);
    for (const std::string& item :
         {"Exit " + name, std::string("View Alarms"), std::string("View US Advisories"),
          std::string("View Local Advisories"), std::string("View Local Radar"),
          std::string("View Maps"), std::string("View Neighborhood Nimbrel"),
          std::string("View Neighborhood Orvelcast!"), "Hide " + name, "View " + name,
          std::string("Hide Menu")})
        InsertTrayIconMenuItem(TrayIconHandle2, item);
}

// A copy of the program already runs on this data folder: it is asked to show
// its window and this start ends. It may still be starting, so it is given a
// few seconds to answer.
int Show_running_copy(Single_instance& instance, const QString& data_dir) {
    if (instance.Ask_to_show(5000)) return 0;
    std::fprintf(stderr,
                 "nimbrel: Nimbrel is already running with the data folder %s, but it does not "
                 "answer. End that copy, or start this one with another data folder "
                 "(NIMBREL_DATA_DIR).\n",
                 qPrintable(data_dir));
    return 1;
}

}  // namespace

QStringList Program_dir_candidates() {
    const QByteArray env = qgetenv("NIMBREL_PROGRAM_DIR");
    if (!env.isEmpty()) return {QString::fromLocal8Bit(env)};
    const QString beside = QCoreApplication::applicationDirPath();
    // Installed: <prefix>/bin/nimbrel and <prefix>/share/nimbrel, whatever
    // prefix the files were installed under.
    QStringList folders{beside, QDir::cleanPath(beside + QStringLiteral("/../share/nimbrel"))};
    if (!folders.contains(QStringLiteral(NIMBREL_SHARE_DIR)))
        folders << QStringLiteral(NIMBREL_SHARE_DIR);
    return folders;
}

QString Find_program_dir() {
    const QStringList folders = Program_dir_candidates();
    for (const QString& folder : folders)
        if (QFileInfo::exists(QDir(folder).filePath("menu.uir"))) return folder;
    return folders.back();
}

int Startup(const QString& program_dir, const QString& data_dir, const QStringList& searched) {
    Shell_data.Quit = 0;
    if (!Prepare_data_dirs(data_dir)) {
        Shell_data.Quit = 1;
        return -1;
    }
    Startup_mark("data folders");
    Dirs.Directory_name = program_dir.toStdString();
    Install_shell_services();
    Seed_settings_file(Dirs.Directory_name.str());
    Load_configuration(program_dir);
    Start_live_gateway(data_dir);
    Register_program_widgets();
    Startup_mark("configuration");

    Register_panel_bundle(QDir(program_dir).filePath("menu.uir"));
    Panels.PanelMenu = LoadPanel(0, QStringLiteral("menu"));
    if (Panels.PanelMenu < 1) {
        Stop_live_gateway();
        MessagePopup("Support File Error",
                     Support_file_error(searched.isEmpty() ? QStringList{program_dir} : searched));
        Shell_data.Quit = 1;
        return -1;
    }
    Install_main_window_handlers();
    Connect_menu_bar();
    Startup_mark("main window form");
    Load_child_panels();
    Startup_mark("view forms");
    Set_save_failure_reporter(Show_status_note);
    Show_live_gateway_note();
    Prepare_browser_views();
    Prepare_maps_and_radar();
    Startup_mark("browser views");

    Config.Sponsor_code = Read_sponsor_code(Dirs.Directory_name.str());
    Restore_settings_panels();
    ConstructToolbar();
    Startup_mark("settings panels and toolbar");

    for (int panel : {Panels.PanelStatus, Panels.PanelWebmap, Panels.PanelBanner, Panels.PanelLogo,
                      Panels.PanelRlogo, Panels.PanelBrandicon})
        DisplayPanel(panel);
    Shell_data.Menu = View_live;
    Menu_callback();
    Shown_location.Home_flag = 1;

    Shell_data.First_time_err = Settings_menu_callback();
    Recall_radar_panel();
    Recall_live_panel();
    Recall_alert_panel();
    Recall_warning_panel();
    Recall_alarm_panel();
    Recall_menu_panel();
    Recall_maps_panel();
    Startup_mark("saved panels");
    Read_version();
    Initialize_alarm_panel();
    Take_local_clock(Program_now());
    Initialize_brand_links();
    Process_branding_data();
    Startup_mark("brand");
    Install_tray_icon();
    Startup_mark("tray icon");

    if (Shell_data.First_time_err == No_saved_state) {
        MessagePopup("Station Location", "Enter your location information");
        DisplayPanel(Panels.PanelSettings);
    } else {
        Panels.PanelSettings = DiscardPanel(Panels.PanelSettings);
    }
    Hide_panels(!Options.Start_hidden);
    Startup_mark("window shown");
    Start_three_second_timer();
    return 0;
}

void Main_loop() {
    // Waits for events instead of polling, so an idle program sleeps; a quit
    // path wakes the loop after setting Quit.
    while (!Shell_data.Quit) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void Shutdown() {
    Stop_three_second_timer();
    Set_save_failure_reporter(nullptr);
    Abort_feed_downloads();
    Stop_live_gateway();
    DetachTrayIconMenu(TrayIconHandle2);
    RemoveSysTrayIcon(TrayIconHandle2);
    TrayIconHandle2 = 0;
    Install_tray_commands({});
    Toolbar_Discard(Shell_data.Main_toolbar);
    Remove_shell_services();
    Discard_csv_panel();
    for (int* panel : {&Panels.PanelBalloon, &Panels.PanelList, &Panels.PanelSettings,
                       &Panels.PanelConversion, &Panels.PanelAbout, &Panels.PanelIcon,
                       &Panels.PanelIconselect, &Panels.PanelBrandicon, &Panels.PanelRlogo,
                       &Panels.PanelLogo, &Panels.PanelBanner,
                       &Panels.PanelMaps,
                       &Panels.PanelAlarm, &Panels.PanelWarning, &Panels.PanelAlert,
                       &Panels.PanelNet, &Panels.PanelLive, &Panels.PanelRadar,
                       &Panels.PanelWebmap, &Panels.PanelStatus, &Panels.PanelMenu})
        *panel = DiscardPanel(*panel);
    Shell_data.Menu = View_live;
    Shell_data.Menu_last = -1;
}

int Nimbrel_main() {
    const QString data_dir = QString::fromStdString(Data_dir_from_environment());
    Single_instance instance(data_dir);
    if (instance.role() == Single_instance::Role::Second) return Show_running_copy(instance, data_dir);
    instance.Listen(Show_window_on_request);
    // Only the copy that holds the data folder rebuilds its plugin folder.
    if (instance.role() == Single_instance::Role::First) Use_own_plugin_folder(data_dir);
    Startup_mark("one copy, plugin folder");
    const int status = Startup(Find_program_dir(), data_dir, Program_dir_candidates());
    if (status != 0) return status;
    Main_loop();
    Shutdown();
    return 0;
}
