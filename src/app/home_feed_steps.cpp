/*
 * Turns a parsed home feed answer into calls on the steps interface. The process functions wrap a
 * text or file as a line source, note whether a lookup is under way, let the parser fill the
 * records, and then follow the answer. The records must be filled before the answer is followed,
 * because the favourite's station is searched for among their rows.
 */
#include "app/home_feed_steps.h"

#include "base/popups.h"

namespace {

// Replays the values in feed order, so for a field that comes twice the later value is passed
// last.
void Show_header(const Feed_answer& answer, Home_feed_steps& steps) {
    for (const Header_value& v : answer.header) {
        switch (v.field) {
        case Header_field::City: steps.Show_settings_city(v.text.c_str()); break;
        case Header_field::State: steps.Show_settings_state(v.text.c_str()); break;
        case Header_field::Lon: steps.Show_settings_lon(v.number); break;
        case Header_field::Lat: steps.Show_settings_lat(v.number); break;
        case Header_field::Radar_site: steps.Show_radar_site(v.text.c_str()); break;
        case Header_field::Radar_region: steps.Show_radar_region(v.text.c_str()); break;
        }
    }
}

// After the user chose a favourite: its station, the first row whose id is the
// favourite's station id, becomes the live station; until a feed brings it the
// choice stays pending. A favourite that names no station (an airport abroad)
// has nothing to choose.
void Select_favourite_station(const Conditions_record& c, Feed_flags& flags, Home_feed_steps& steps) {
    // Zero means that no choice is pending; the upper bound keeps the slot within the favourites.
    if (flags.Fav_callback_flag < 1 || flags.Fav_callback_flag > Max_favourites) return;
    const std::string id = steps.Fav_station(flags.Fav_callback_flag);
    if (id.empty()) {
        flags.Fav_callback_flag = 0;
        return;
    }
    // Rows count from 1 and list items from 0, so a match in row 3 selects item 2. Without a match
    // the flag stays set and the next feed is searched again.
    for (int i = 1; i <= c.No_rows; ++i) {
        if (c.MesoData[i].id != id) continue;
        steps.Select_station_list_item(i - 1);
        // Cleared before the station id is taken, so that step no longer sees a pending choice.
        flags.Fav_callback_flag = 0;
        steps.Get_station_id();
        return;
    }
}

void Feed_end(const Feed_answer& answer, const Conditions_record& read, Feed_flags& flags,
              Home_feed_steps& steps) {
    steps.Show_almanac(answer.almanac);
    if (answer.kind == Feed_answer_kind::Conditions) {
        flags.Find_location_flag = 0;
        steps.Update_icons(answer.forecast_days);
        steps.Update_meso_table();
        steps.Update_station_list();
        steps.Update_live_display();
    } else if (flags.Search_location_flag) {
        // A search that brought no conditions ends here; with conditions the search flag is left
        // as it is.
        flags.Search_location_flag = 0;
    }
    // Comes after the station list update, since the chosen index refers to the list built from
    // these rows.
    Select_favourite_station(read, flags, steps);
}

}  // namespace

void Follow_home_feed(const Feed_answer& answer, const Conditions_record& read, Feed_flags& flags,
                      Home_feed_steps& steps) {
    Show_header(answer, steps);
    switch (answer.kind) {
    case Feed_answer_kind::Unread: break;
    case Feed_answer_kind::Error_page:
        flags.Find_location_flag = 0;
        MessagePopup(answer.error_title, answer.error_text);
        steps.Go_home_function();
        break;
    case Feed_answer_kind::Place_list: steps.Generate_list_data(); break;
    case Feed_answer_kind::Location_lookup:
        steps.Clear_warning_and_alarm_flags();
        // The lookup is marked as finished before Update_all, so the steps that follow do not run
        // with it still pending.
        flags.Find_location_flag = 0;
        steps.Get_metar_string();
        steps.Update_all();
        steps.Alarm_update();
        break;
    case Feed_answer_kind::Conditions:
    case Feed_answer_kind::No_conditions: Feed_end(answer, read, flags, steps); break;
    }
}

int Process_metar_lines(Feed_line_source& lines, std::time_t now, Home_feed_steps& steps,
                        Home_feed_records into, Feed_flags& flags) {
    // Taken before reading, because following the answer may clear the flag.
    into.looking_up = flags.Find_location_flag != 0;
    const Feed_answer answer = Read_home_feed(lines, now, into);
    Follow_home_feed(answer, into.conditions, flags, steps);
    return answer.Result();
}

int Process_metar_text(std::string_view feed, std::time_t now, Home_feed_steps& steps) {
    Feed_text_lines lines(feed);
    return Process_metar_lines(lines, now, steps, {Shown_location, Conditions});
}

int Process_metar_file(const char* path, std::time_t now, Home_feed_steps& steps) {
    Feed_file_lines lines(path);
    // A file that cannot be opened gives 0 like a feed with nothing to show, but no step runs and
    // no flag changes.
    if (!lines.Is_open()) return 0;
    return Process_metar_lines(lines, now, steps, {Shown_location, Conditions});
}
