/*
 * Holds the one shared Alert_state; a reset assigns a fresh one.
 */
#include "alerts/ui/alerts.h"

Alert_state Alerts;

void Reset_alert_state() { Alerts = Alert_state{}; }
