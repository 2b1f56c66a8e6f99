#include "app/ui/feeds.h"

#include <string>

#include "alerts/ui/alerts.h"
#include "app/download_rules.h"
#include "app/ui/main_window.h"
#include "base/config.h"
#include "base/data_dirs.h"
#include "base/web_address.h"
#include "brand/ui/brand.h"
#include "display/ui/live_controls.h"
#include "app/ui/home_feed.h"
#include "feed/records.h"
#include "history/ui/history_store.h"
#include "links/ui/links.h"
#include "platform/controls.h"
#include "platform/feed_download.h"
#include "platform/panel_handles.h"
#include "store/ui/store.h"

namespace {

Feed_download& Metar_download() {
    static Feed_download d;
    return d;
}
Feed_download& Warning_download() {
    static Feed_download d;
    return d;
}
Feed_download& Fav_download(int slot) {
    static Feed_download d[Max_favourites + 1];
    return d[slot];
}
Feed_download& Sponsor_download() {
    static Feed_download d;
    return d;
}
Feed_download& Upgrade_download() {
    static Feed_download d;
    return d;
}

void Show_download_indicator(bool on) {
    Set_ctrl_visible(Panels.PanelLive, live_panel::Download_indicator, on);
}

// Looks for advisories in the answer as it arrives, also across pieces.
Marker_watch& Warning_type_watch() {
    static Marker_watch watch("WarningType:");
    return watch;
}

// The live station's row; row 1 when the number is out of range.
const StationData& Live_station() {
    return Conditions.MesoData[Conditions.Live_station_no >= 1 && Conditions.Live_station_no <= Conditions.No_rows ? Conditions.Live_station_no : 1];
}

// What the reading history has to say goes to the status strip.
void Note_history(const std::string& note) {
    if (!note.empty()) Show_status_note(QString::fromStdString(note));
}

// A download that brought no whole answer (none, or one that broke off) left
// the file as it was; it counts as an error, so the scheduler asks again at
// its next tick instead of waiting for the next scheduled refresh.
void Metar_thread_function_callback() {
    const Download_outcome outcome = Metar_download().Outcome();
    int result = 0;
    if (outcome == Download_outcome::Not_sent && Flags.Search_location_flag)
        result = End_search_not_sent();
    else
        result = Process_metar_data();
    Flags.Metar_err = result == 0 || outcome != Download_outcome::Answered ? 1 : 0;
    if (result == 1 && !Flags.Metar_err) Note_history(Keep_in_history(Live_station(), Live_station().obs_time));
    Flags.Update_metar_flag = 0;
    Flags.New_location_flag = 0;
    Show_home_in_right_pane();
}

// Whether the answer under way has shown "WarningType:" so far. It becomes
// the advisory flag only when the whole answer has arrived: a transfer that
// broke off left the previous file in place, and the flag keeps describing it.
bool& Warning_type_seen() {
    static bool seen = false;
    return seen;
}

void Warning_thread_function_callback() {
    if (Warning_download().Outcome() == Download_outcome::Answered)
        Flags.Process_warning_flag = Warning_type_seen() ? 1 : 0;
    Update_warning_data();
    Flags.Update_warning_flag = 0;
}

// A download for an address the slot no longer holds (the list changed while
// it ran) is not this favourite's: it is dropped and the slot asked again.
void Fav_thread_function_callback(int slot, const std::string& address) {
    Flags.Update_fav_flag[slot] = 0;
    if (Favourites.Fav_url[slot] != address) {
        Download_favorites(slot);
        return;
    }
    Process_fav_data(slot);
    Note_history(Keep_favourite_in_history(slot));
}

void Sponsor_thread_function_callback() {
    Flags.Sponsor_update_flag = 1;
    Process_branding_data();
}

void Upgrade_thread_function_callback() { Process_upgrade(); }

}  // namespace

void Update_metar() {
    Flags.Update_metar_flag = 1;
    if (Metar_download().Busy()) return;
    Feed_target target;
    target.address = Metar_address();
    target.file = Feed_file("metar.txt");
    target.indicator = Show_download_indicator;
    Metar_download().Start(std::move(target), Metar_thread_function_callback);
}

void Update_warning() {
    Flags.Update_warning_flag = 1;
    if (Warning_download().Busy()) return;
    Feed_target target;
    target.address = Warning_address();
    target.file = Feed_file("warning.txt");
    target.byte_count = &Flags.Warning_bytes;
    target.on_answer = [] {
        Warning_type_seen() = false;
        Warning_type_watch().Reset();
    };
    target.on_text = [](std::string_view text) {
        if (Warning_type_watch().Feed(text)) Warning_type_seen() = true;
    };
    Warning_download().Start(std::move(target), Warning_thread_function_callback);
}

void Download_favorites(int slot) {
    if (slot < 1 || slot > Max_favourites) return;
    Flags.Update_fav_flag[slot] = 1;
    if (Fav_download(slot).Busy()) return;
    // Favourite addresses come from the settings file: only web addresses go out.
    if (!Is_web_address(Favourites.Fav_url[slot].view())) {
        Flags.Update_fav_flag[slot] = 0;
        return;
    }
    Feed_target target;
    target.address = Favourites.Fav_url[slot].str();
    target.file = Fav_file(slot);
    target.byte_count = &Flags.Fav_bytes[slot];
    target.remove_file_first = true;
    std::string address = target.address;
    Fav_download(slot).Start(std::move(target), [slot, address = std::move(address)] {
        Fav_thread_function_callback(slot, address);
    });
}

void Get_sponsor_code() {
    if (Config.Sponsor_code.empty() || Sponsor_download().Busy()) return;
    Feed_target target;
    target.address = Sponsor_address();
    target.file = Feed_file("brand.txt");
    Sponsor_download().Start(std::move(target), Sponsor_thread_function_callback);
}

void Get_latest_version() {
    if (!Connected_to_the_internet() || Upgrade_download().Busy()) return;
    Feed_target target;
    target.address = Url_update();
    target.file = Feed_file("upgrade.txt");
    Upgrade_download().Start(std::move(target), Upgrade_thread_function_callback);
}

void Drop_home_download() {
    Metar_download().Abort();
    Flags.Update_metar_flag = 0;
}

void Abort_feed_downloads() {
    Metar_download().Abort();
    Flags.Update_metar_flag = 0;
    Warning_download().Abort();
    Flags.Update_warning_flag = 0;
    for (int slot = 1; slot <= Max_favourites; ++slot) {
        Fav_download(slot).Abort();
        Flags.Update_fav_flag[slot] = 0;
    }
    Sponsor_download().Abort();
    Upgrade_download().Abort();
}
