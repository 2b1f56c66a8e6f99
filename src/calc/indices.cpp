/*
 * Works out how cold or hot the air feels from Fahrenheit temperature with wind or humidity. Both
 * functions evaluate a regression in double, round it to float and fall back to the air
 * temperature when the result lies on the wrong side of it.
 */
#include "calc/indices.h"

#include <cmath>

#include "calc/units.h"

float Calc_windchill(float temperature_f, float wind_mph) {
    if (Reading_missing(temperature_f)) return Missing_value;
    const double t = temperature_f;
    const double p = std::pow(static_cast<double>(wind_mph), 0.16);
    // At 30 degrees, a 10 mph wind gives about 21.2; with no wind p is 0 and the sum is about
    // 54.4, so 30 is returned.
    const float wc = static_cast<float>(35.74 + 0.6215 * t - 35.75 * p + 0.4275 * t * p);
    // Written so that an undefined result (NaN from a negative wind) keeps T.
    if (!(wc <= temperature_f)) return temperature_f;
    return wc;
}

float HeatStressCalc(float temperature_f, float humidity_pct) {
    const double t = temperature_f;
    const double r = humidity_pct;
    float hi = static_cast<float>(-42.379 + 2.04901523 * t + 10.1433127 * r -
                                  0.22475541 * t * r - 0.00683783 * t * t -
                                  0.05481717 * r * r + 0.00122874 * t * t * r +
                                  0.00085282 * t * r * r - 0.00000199 * t * t * r * r);
    // Below 80 the result moves degree for degree with t: at 70 and 50 percent it is about 70.8.
    if (temperature_f < 80.0f) {
        // The regression with T held at 80: its terms, summed in this order.
        hi = static_cast<float>(t - 80.0 +
                                (121.5422184 + 10.1433127 * r - 17.9804328 * r - 43.762112 -
                                 0.05481717 * r * r + 7.863936 * r + 0.0682256 * r * r -
                                 0.012736 * r * r));
    }
    if (temperature_f > hi) return temperature_f;
    return hi;
}
