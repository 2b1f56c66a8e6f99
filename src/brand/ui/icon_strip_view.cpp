// The live panel's condition pictures and forecast strip.
#include <QLabel>
#include <QPixmap>

#include "base/data_dirs.h"
#include "brand/icon_strip.h"
#include "brand/ui/brand.h"
#include "calc/units.h"
#include "feed/records.h"
#include "platform/controls.h"
#include "platform/panel_handles.h"

namespace {

// Control names for one group of the strip. A null entry in texts marks a slot the group does not
// use.
struct Group_controls {
    const char* picture;
    const char* texts[3];
};

// Group 0 is the current conditions, groups 1 to 5 the forecast days.
Group_controls Group(int i) {
    static const char* const day[] = {nullptr, "forecast_day_1", "forecast_day_2",
                                      "forecast_day_3", "forecast_day_4", "forecast_day_5"};
    static const char* const pic[] = {nullptr, "forecast_picture_1", "forecast_picture_2",
                                      "forecast_picture_3", "forecast_picture_4",
                                      "forecast_picture_5"};
    static const char* const hilo[] = {nullptr, "forecast_hilo_1", "forecast_hilo_2",
                                       "forecast_hilo_3", "forecast_hilo_4", "forecast_hilo_5"};
    static const char* const text[] = {nullptr, "forecast_text_1", "forecast_text_2",
                                       "forecast_text_3", "forecast_text_4", "forecast_text_5"};
    // The current conditions have two texts, so the third slot is null and a loop over texts has
    // to test for it.
    if (i == 0) return {"condition_picture", {"condition_caption", "condition_text", nullptr}};
    return {pic[i], {day[i], hilo[i], text[i]}};
}

// An empty file name or a failed load both leave the pixmap null, and the label is then cleared so
// that the previous picture does not linger.
void Show_picture(const char* name, const std::string& file) {
    auto* label = qobject_cast<QLabel*>(Ctrl(Panels.PanelLive, name));
    if (!label) return;
    QPixmap picture;
    if (!file.empty()) picture.load(QString::fromStdString(file));
    if (picture.isNull()) label->clear();
    else label->setPixmap(picture);
}

}  // namespace

void Update_icons(int have_forecast) {
    SetCtrlVal(Panels.PanelLive, "condition_text", Conditions.Cconds.view());
    const std::string label = Type_label(Unit_temperature);
    // Days start at 1, where all three text slots are filled, so no null test is needed here.
    // Group has names up to index 5, which Forecast_days must not exceed.
    for (int day = 1; day <= Forecast_days; ++day) {
        const Forecast_day_texts t = Forecast_texts(have_forecast, day, label);
        const Group_controls c = Group(day);
        SetCtrlVal(Panels.PanelLive, c.texts[0], t.day);
        SetCtrlVal(Panels.PanelLive, c.texts[1], t.hilo);
        SetCtrlVal(Panels.PanelLive, c.texts[2], t.text);
    }
    const std::string icons = Join_path(Dirs.Directory_name.str(), "icons");
    for (int i = 0; i < Icon_groups; ++i) {
        const std::string_view name = i == 0 ? Conditions.Cicon.view() : Conditions.Ficon[i].view();
        // The plan weighs the group's icon name against the last one shown and the refresh flag;
        // redraw gates only the loading of the picture, while visibility is applied on every pass,
        // so a picture and its texts appear and vanish together.
        const Icon_group_plan plan = Plan_icon_group(name, Icon_strip.Last_icon_shown[i],
                                                     Icon_strip.Refresh_icon_flag != 0, icons);
        const Group_controls c = Group(i);
        if (plan.redraw) Show_picture(c.picture, plan.file);
        Set_ctrl_visible(Panels.PanelLive, c.picture, plan.visible);
        for (const char* text : c.texts)
            if (text) Set_ctrl_visible(Panels.PanelLive, text, plan.visible);
    }
    // Cleared only after the loop, because the plan of every group reads it; clearing it earlier
    // would let the first group use up the refresh.
    Icon_strip.Refresh_icon_flag = 0;
}
