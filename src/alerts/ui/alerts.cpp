#include "alerts/ui/alerts.h"

Alert_state Alerts;

void Initialize_alarm_panel() {}
void Alarm_update() {}
void Update_warning_data() {}
void Severe_map_update() {}
