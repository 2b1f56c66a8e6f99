#include "app/ui/scheduler.h"

#include <QApplication>
#include <QTimer>
#include <algorithm>

#include "app/clock.h"
#include "app/ui/feeds.h"
#include "app/ui/shell_state.h"
#include "app/ui/views.h"
#include "base/config.h"
#include "base/program_clock.h"
#include "brand/icon_strip.h"
#include "brand/ui/brand.h"
#include "display/ui/live_controls.h"
#include "display/ui/sun_moon_panel.h"
#include "feed/records.h"
#include "feed/ui/search_list.h"
#include "links/ui/links.h"
#include "platform/controls.h"
#include "platform/panel_handles.h"
#include "store/ui/favourites.h"
#include "tray/ui/tray_icon.h"


namespace {

int Count_favourites_list() { return GetNumListItems(Panels.PanelLive, live_panel::Favorites); }

constexpr int Tick_ms = 3000;  // at the clock's own pace; shorter when it runs faster
QTimer* tick_timer = nullptr;

void Run_step(const Tick_step& step) {
    switch (step.action) {
        case Tick_action::Request_brand: Get_sponsor_code(); break;
        case Tick_action::Refresh_all: Refresh_all(); break;
        case Tick_action::Update_all: Update_all(); break;
        case Tick_action::Update_5minute_tasks: Update_5minute_tasks(); break;
        case Tick_action::Reload_banner_and_logo:
            Update_banner();
            Update_logo();
            break;
        case Tick_action::Calc_sun_moon: Calc_sun_moon(Clock.Month, Clock.Day, Clock.Yyyy); break;
        case Tick_action::Update_metar: Update_metar(); break;
        case Tick_action::Update_warning: Update_warning(); break;
        case Tick_action::Update_fav: Download_favorites(step.slot); break;
        case Tick_action::Version_check: Get_latest_version(); break;
        case Tick_action::Update_tray: Update_tray(); break;
    }
}

// The list window waits for the user's choice, and a modal pop-up runs its
// own event loop: a tick in either would change what they show.
bool Tick_blocked() {
    return Search_list_open() || QApplication::activeModalWidget() != nullptr;
}

}  // namespace

void Start_three_second_timer() {
    if (!tick_timer) {
        tick_timer = new QTimer(QCoreApplication::instance());
        QObject::connect(tick_timer, &QTimer::timeout, [] { Three_second_timer(); });
    }
    Shell_data.Scheduler = Scheduler_state{};
    tick_timer->start(std::max(1, Tick_ms / Program_time_scale()));
}

void Stop_three_second_timer() {
    if (tick_timer) tick_timer->stop();
}

void Three_second_timer() { Run_three_second_tick(Program_now()); }

void Run_three_second_tick(std::time_t now) {
    Tick_inputs in;
    in.blocked = Tick_blocked();
    if (in.blocked) return;
    Take_local_clock(now);
    in.day = Clock.Day;
    in.minute = Clock.Minute;
    in.connected = Connected_to_the_internet() != 0;
    in.update_timer = Options.Update_timer;
    in.sponsor_code_empty = Config.Sponsor_code.empty();
    Favourites.No_fav = Count_favourites_list();
    in.no_fav = Favourites.No_fav;
    in.flags = Flags;
    const Tick_decision decision = Decide_tick(in, Shell_data.Scheduler);
    Shell_data.Scheduler = decision.state;
    for (const Tick_step& step : decision.steps) Run_step(step);
}

void Update_all() {
    Favourites.No_fav = Count_favourites_list();
    for (const Tick_step& step :
         Decide_update_all(Connected_to_the_internet() != 0, Favourites.No_fav, Flags))
        Run_step(step);
}

void Refresh_all() {
    Icon_strip.Refresh_icon_flag = 1;
    Update_banner();
    Update_logo();
    Shell_data.Menu_last = -1;
    Menu_callback();
    Update_all();
    Update_brandicon();
}

void Refresh_menu() { Refresh_all(); }

void Update_5minute_tasks() {
    if (Shell_data.Menu == View_maps)
        Update_map(1);
    else if (Shell_data.Menu == View_radar)
        Update_nexrad(1);
}
