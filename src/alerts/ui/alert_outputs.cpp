/*
 * Routes sounds, program starts and notifications through one replaceable Alert_outputs object.
 * Play_or_start chooses between playing and starting by the file name, then calls whichever object
 * is current at that moment.
 */
#include "alerts/ui/alert_outputs.h"

#include "alerts/alarm_eval.h"
#include "platform/desktop.h"
#include "platform/desktop_notification.h"
#include "platform/tray.h"

namespace {

Alert_outputs& Own_outputs() {
    static Alert_outputs own;
    return own;
}

// Not owned: an installed object must stay alive until another one or nullptr replaces it.
Alert_outputs* installed = nullptr;

}  // namespace

bool Alert_outputs::Play(const std::string& wave_file) { return CVI_PlaySound(wave_file); }
bool Alert_outputs::Start(const std::string& program) { return LaunchExecutable(program, {}); }
bool Alert_outputs::Notify(const std::string& title, const std::string& text) {
    return Show_desktop_notification(title, text);
}

Alert_outputs& Outputs() { return installed ? *installed : Own_outputs(); }
void Install_alert_outputs(Alert_outputs* outputs) { installed = outputs; }

void Play_or_start(const std::string& file) {
    if (file.empty()) return;
    if (Is_wave_file(file))
        Outputs().Play(file);
    else
        Outputs().Start(file);
}
