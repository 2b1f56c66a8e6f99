#pragma once
// Makes the program's painted gauges available to forms by class name:
// "Thermometer", "HumidityGauge" and "WindCompass". Call once before the
// first form that uses them is loaded; calling again is harmless.
void Register_painted_widgets();
