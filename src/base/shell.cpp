#include "base/shell.h"

namespace {

class Idle_shell : public Shell_services {
public:
    void Update_all() override {}
    void Refresh_all() override {}
    void Update_metar() override {}
    void Drop_home_download() override {}
    void Apply_units() override {}
    void Resize_panel() override {}
    void Select_home_favourite() override {}
    void Download_favorites(int) override {}
    bool Quitting() override { return false; }
    void Quit_without_saving() override {}
    void Get_latest_version() override {}
    void Quit_program() override {}
};

Idle_shell Idle;
Shell_services* Installed = &Idle;

}  // namespace

Shell_services& Shell() { return *Installed; }

void Install_shell(Shell_services* services) { Installed = services ? services : &Idle; }
