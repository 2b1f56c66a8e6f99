#include "app/ui/shell_services.h"

#include "app/ui/feeds.h"
#include "app/ui/main_window.h"
#include "app/ui/scheduler.h"
#include "app/ui/shell_state.h"
#include "base/shell.h"
#include "display/ui/live_controls.h"
#include "display/ui/live_panel.h"
#include "platform/controls.h"
#include "platform/panel_handles.h"

namespace {

class App_shell : public Shell_services {
public:
    void Update_all() override { ::Update_all(); }
    void Refresh_all() override { ::Refresh_all(); }
    void Update_metar() override { ::Update_metar(); }
    void Drop_home_download() override { ::Drop_home_download(); }
    void Apply_units() override { Thermometer_range(); }
    void Resize_panel() override { ::Resize_panel(); }
    void Get_latest_version() override { ::Get_latest_version(); }
    void Quit_program() override { Quit_program_callback(); }
    void Select_home_favourite() override {
        if (GetNumListItems(Panels.PanelLive, live_panel::Favorites) > 0)
            SetCtrlIndex(Panels.PanelLive, live_panel::Favorites, 0);
    }
    void Download_favorites(int slot) override { ::Download_favorites(slot); }
    bool Quitting() override { return Shell_data.Quit != 0; }
    void Quit_without_saving() override { End_main_loop(); }
};

App_shell Services;

}  // namespace

void Install_shell_services() { Install_shell(&Services); }

void Remove_shell_services() { Install_shell(nullptr); }
