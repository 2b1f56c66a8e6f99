/*
 * Gives the panel loader a maker function for each painted gauge, stored under the class name that
 * forms use.
 */
#include "display/ui/painted_widgets.h"

#include "display/ui/humidity_gauge.h"
#include "display/ui/thermometer.h"
#include "display/ui/wind_compass.h"
#include "platform/panel_loader.h"

void Register_painted_widgets() {
    // The string has to match the class name in the form exactly, or the loader cannot find this
    // maker.
    Panel_loader::Register_widget(QStringLiteral("Thermometer"),
                                  [](QWidget* parent) { return new Thermometer(parent); });
    Panel_loader::Register_widget(QStringLiteral("HumidityGauge"),
                                  [](QWidget* parent) { return new HumidityGauge(parent); });
    Panel_loader::Register_widget(QStringLiteral("WindCompass"),
                                  [](QWidget* parent) { return new WindCompass(parent); });
}
