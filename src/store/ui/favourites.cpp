/*
 * Keeps the favourites list on the live panel and the slot arrays in step. The list is the source:
 * adding and removing edit its items, then Update_fav_list copies labels and addresses into the
 * slots and Update_fav requests a download for each used slot. Process_fav_data later reads a
 * slot's file into Conditions.FavData and shows the summary. Choosing an item goes the other way,
 * turning its stored address back into the shared Shown_location.
 */
#include "store/ui/favourites.h"

#include <QAbstractButton>
#include <QColor>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QObject>
#include <QPalette>
#include <QString>
#include <QWidget>

#include "base/config.h"
#include "base/data_dirs.h"
#include "base/popups.h"
#include "base/shell.h"
#include "feed/feed_lines.h"
#include "feed/location.h"
#include "feed/ui/settings_controls.h"
#include "platform/controls.h"
#include "platform/panel_handles.h"
#include "store/favourite_address.h"
#include "store/favourite_feed.h"
#include "store/ui/favourite_controls.h"
#include "store/ui/saved_panels.h"

Favourite_slots Favourites;

namespace {

namespace lp = live_panel;

constexpr int Grey = Favourite_grey;

// The values are matched to the fields of Favourite_place by position, so their order matters
// here.
Favourite_place Place_on_display() {
    return {Shown_location.Zip.str(), Shown_location.State.str(), Shown_location.City.str(), Shown_location.International.str()};
}

// The live panel's station, or nullptr when it shows none of the last feed.
const StationData* Station_shown() {
    // The validity test guards the index used on the next line. The result points into
    // Conditions.MesoData and is no copy, so use it before the feed is read again.
    if (!Live_row_valid(Conditions)) return nullptr;
    const StationData& r = Conditions.MesoData[Conditions.Live_station_no];
    return r.id.empty() ? nullptr : &r;
}

int Number_of_items() { return GetNumListItems(Panels.PanelLive, lp::Favorites); }

// The colour is 0xRRGGBB: 0x102030 gives red 0x10, green 0x20 and blue 0x30. The text is set even
// when no widget is found to tint.
void Show_summary(int slot, std::string_view text, int colour) {
    const char* name = lp::Live_data_display[slot];
    SetCtrlVal(Panels.PanelLive, name, text);
    QWidget* readout = Ctrl(Panels.PanelLive, name);
    if (!readout) return;
    QPalette palette = readout->palette();
    palette.setColor(QPalette::Window, QColor((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF));
    // The tints are light: dark text reads on them in any desktop theme.
    palette.setColor(QPalette::WindowText, Qt::black);
    readout->setPalette(palette);
    readout->setAutoFillBackground(true);
}

// Blanks from the first slot whose station moves: 1 after an insertion at the top, the removed
// index after a removal. Slots before it keep their summaries.
void Blank_summaries(int from) {
    for (int slot = from < 1 ? 1 : from; slot <= Max_favourites; ++slot) {
        Favourites.Fav_data[slot] = "---";
        Show_summary(slot, "---", Grey);
    }
}

// A slot that now stands for another address starts without readings, so no
// reading of the station it held before is shown for it.
void Take_slot(int slot, std::string_view title, std::string_view address) {
    Favourites.Fav_title[slot] = title;
    // The comparison must come before the address is overwritten. If favourite 2 is removed, the
    // old third address moves into slot 2, differs from the one there, and the old readings are
    // cleared; an unchanged address keeps them.
    if (Favourites.Fav_url[slot] == address) return;
    Favourites.Fav_url[slot] = address;
    Conditions.FavData[slot] = StationData{};
    Flags.Fav_bytes[slot] = 0;
}

// A name longer than its readout ends in "..." (the tooltip has it whole).
void Show_name(int slot) {
    const char* name = lp::Live_fav_display[slot];
    auto* label = qobject_cast<QLabel*>(Ctrl(Panels.PanelLive, name));
    // A control that is not a QLabel has no elision here and gets the whole title.
    if (!label) return SetCtrlVal(Panels.PanelLive, name, Favourites.Fav_title[slot].view());
    label->setText(label->fontMetrics().elidedText(From_bytes(Favourites.Fav_title[slot].view()),
                                                   Qt::ElideRight, label->width()));
}

void Connect_button(const char* name, int (*handler)()) {
    if (auto* button = qobject_cast<QAbstractButton*>(Ctrl(Panels.PanelLive, name)))
        QObject::connect(button, &QAbstractButton::clicked, button, [handler] { handler(); });
}

}  // namespace

void Connect_favourites() {
    Connect_button(lp::Add_favorites, Add_favorites);
    Connect_button(lp::Remove_favorites, Remove_favorites);
    // QComboBox sends activated only for a choice by the user, including the same item again, and
    // not when code changes the index.
    if (auto* list = qobject_cast<QComboBox*>(Ctrl(Panels.PanelLive, lp::Favorites)))
        QObject::connect(list, &QComboBox::activated, list, [](int) { Fav_callback(); });
    Update_favourite_buttons();
}

// Turns the displayed location and station id into an address and inserts it as item 1, which
// pushes the older favourites down one slot. Both checks come before the first change, so a
// refusal leaves the list untouched.
int Add_favorites() {
    if (Panels.PanelLive < 1) return 0;
    const Favourite_place place = Place_on_display();
    if (!Has_favourite_form(place)) {
        MessagePopup("Home Location", "Home location not defined. Please enter a location.");
        return 0;
    }
    const StationData* station = Station_shown();
    if (!station) return 0;
    const std::string address = Feed_address(Favourite_path(place, station->id.view()));
    Text<260> title;
    // The city is the fallback title for a station without a neighbourhood name.
    title = station->neighborhood.empty() ? station->city.view() : station->neighborhood.view();
    InsertListItem(Panels.PanelLive, lp::Favorites, 1, title.view(),
                   QString::fromStdString(address));
    Blank_summaries(1);
    // The order matters: this call trims the list and fills the slot addresses, Update_fav then
    // counts the trimmed list, and the save stores its final form.
    Update_fav_list();
    Update_fav();
    Save_live_panel();
    return 0;
}

int Remove_favorites() {
    if (Panels.PanelLive < 1) return 0;
    const int index = GetCtrlIndex(Panels.PanelLive, lp::Favorites);
    // Item 0 is the home entry and must stay, since slot numbers equal item numbers only while it
    // is there.
    if (index < 1) {
        MessagePopup("Remove Station", "Select station to remove first");
        return 0;
    }
    DeleteListItem(Panels.PanelLive, lp::Favorites, index, 1);
    Blank_summaries(index);
    Update_fav_list();
    Update_fav();
    // Puts the selection back on the home entry, so a second press does not remove the next
    // favourite.
    SetCtrlIndex(Panels.PanelLive, lp::Favorites, 0);
    return 0;
}

int Fav_callback() {
    if (Panels.PanelLive < 1) return 0;
    const int index = GetCtrlIndex(Panels.PanelLive, lp::Favorites);
    if (index < 1 || index > Max_favourites) {
        Shown_location.Home_flag = 0;
        return 0;
    }
    const std::string address =
        To_bytes(GetValueFromIndex(Panels.PanelLive, lp::Favorites, index).toString());
    Favourite_location place;
    // The address is parsed before the shared location is touched, which is why an unreadable one
    // changes nothing.
    if (!Read_favourite_location(address, place)) return 0;
    Shown_location.Home_flag = 0;
    // Cleared for both kinds of place, so an international choice does not keep the previous city,
    // state or zip.
    Shown_location.City.clear();
    Shown_location.State.clear();
    Shown_location.Zip.clear();
    if (!place.international.empty()) {
        Shown_location.International = place.international;
        if (Panels.PanelSettings >= 1)
            SetCtrlVal(Panels.PanelSettings, settings_panel::International, Shown_location.International.view());
    } else {
        Shown_location.City = place.city;
        Shown_location.State = place.state;
        Shown_location.Zip = place.zip;
    }
    Get_metar_string();
    Shell().Update_all();
    // Set after Update_all has been called, so during that call the flag does not yet hold this
    // index.
    Flags.Fav_callback_flag = index;
    return 0;
}

void Update_fav_list() {
    if (Panels.PanelLive < 1) return;
    int count = Number_of_items();
    // Item 0 is not a favourite, so the list may hold Max_favourites + 1 items. With eight
    // favourites an insertion makes 10 items; one is deleted at index 9, the oldest, and count
    // becomes 9.
    if (count > Max_favourites + 1) {
        DeleteListItem(Panels.PanelLive, lp::Favorites, Max_favourites + 1,
                       count - Max_favourites - 1);
        count = Max_favourites + 1;
    }
    for (int slot = 1; slot <= Max_favourites; ++slot) {
        // With count 3 (home and two favourites) slots 1 and 2 are used; slot 3 onwards are hidden
        // and emptied.
        const bool used = slot < count;
        Set_ctrl_visible(Panels.PanelLive, lp::Live_fav_display[slot], used);
        Set_ctrl_visible(Panels.PanelLive, lp::Live_data_display[slot], used);
        if (!used) {
            Take_slot(slot, "", "");
            continue;
        }
        const std::string label = GetLabelFromIndex(Panels.PanelLive, lp::Favorites, slot);
        const std::string address =
            To_bytes(GetValueFromIndex(Panels.PanelLive, lp::Favorites, slot).toString());
        Take_slot(slot, label, address);
        Show_name(slot);
        Set_ctrl_tooltip(Panels.PanelLive, lp::Live_fav_display[slot], Favourites.Fav_title[slot].view());
    }
    Set_ctrl_visible(Panels.PanelLive, lp::Favorites_hint, count <= 1);
}

void Update_fav() {
    Favourites.No_fav = Number_of_items();
    // No_fav includes the home entry, hence the strict comparison: 3 items ask for slots 1 and 2.
    // The second bound keeps the slot valid for a list that has not been trimmed.
    for (int slot = 1; slot < Favourites.No_fav && slot <= Max_favourites; ++slot)
        Shell().Download_favorites(slot);
}

// Parses the slot's file against the address the slot holds now, so Update_fav_list must have
// filled Fav_url first. A record without data shows dashes on grey instead of a summary.
void Process_fav_data(int slot) {
    if (slot < 1 || slot > Max_favourites) return;
    StationData& r = Conditions.FavData[slot];
    Feed_file_lines lines(Fav_file(slot).c_str());
    Read_favourite_feed(lines, Favourites.Fav_url[slot].view(), r);
    if (Favourite_without_data(r)) {
        Favourites.Fav_data[slot] = "---";
        Show_summary(slot, "---", Grey);
        return;
    }
    Update_fav_display(slot);
}

void Update_fav_display(int slot) {
    if (slot < 1 || slot > Max_favourites) return;
    const Favourite_summary summary = Summary_for(Conditions.FavData[slot]);
    Favourites.Fav_data[slot] = summary.text;
    Show_summary(slot, summary.text.view(), summary.colour);
}

void Update_favourite_buttons() {
    // Uses the same test as Add_favorites, so the button is dimmed exactly when that test finds no
    // station.
    Set_ctrl_dimmed(Panels.PanelLive, lp::Add_favorites, Station_shown() == nullptr);
}
