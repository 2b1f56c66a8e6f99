#include <gtest/gtest.h>

#include "calc/indices.h"
#include "calc/units.h"

namespace {

struct Index_case {
    float temperature_f;
    float other;  // wind (mph) or humidity (%)
    float expected;
    float tolerance;
};

TEST(WindChill, FollowsTheFormulaAndNeverWarms) {
    const Index_case cases[] = {
        {30.0f, 10.0f, 21.2f, 0.05f},
        {0.0f, 15.0f, -19.0f, 0.5f},     // published chart value
        {-20.0f, 30.0f, -53.0f, 0.5f},   // published chart value
        {30.0f, 0.0f, 30.0f, 0.0f},      // calm: the temperature itself
        {90.0f, 0.0f, 90.0f, 0.0f},      // no upper bound on the temperature
        {100.0f, 20.0f, 100.0f, 0.0f},   // formula would warm: keep T
        {30.0f, -999.0f, 30.0f, 0.0f},   // missing wind: undefined power, keep T
        {-999.0f, 10.0f, -999.0f, 0.0f}, // missing temperature
        {-1500.0f, 10.0f, -999.0f, 0.0f},
    };
    for (const Index_case& c : cases) {
        EXPECT_NEAR(Calc_windchill(c.temperature_f, c.other), c.expected, c.tolerance)
            << c.temperature_f << " F, " << c.other << " mph";
    }
}

TEST(HeatIndex, RegressionAboveEightyShiftedBelowAndNeverUnderT) {
    const Index_case cases[] = {
        {90.0f, 50.0f, 94.6f, 0.05f},
        {90.0f, 50.0f, 94.59601f, 1e-4f},  // sensitive to the humidity coefficient 10.1433127
        {96.0f, 65.0f, 121.0f, 0.5f},   // published chart value
        {100.0f, 40.0f, 109.0f, 0.5f},  // published chart value
        {80.0f, 50.0f, 80.8f, 0.05f},
        {70.0f, 50.0f, 70.8f, 0.05f},   // 70 - 80 + 80.8
        {40.0f, 50.0f, 40.8f, 0.05f},
        {85.0f, 0.0f, 85.0f, 0.0f},     // dry air: the regression drops under T
    };
    for (const Index_case& c : cases) {
        EXPECT_NEAR(HeatStressCalc(c.temperature_f, c.other), c.expected, c.tolerance)
            << c.temperature_f << " F, " << c.other << " %";
    }
}

TEST(HeatIndex, BothBranchesMeetAtEighty) {
    for (float humidity : {20.0f, 50.0f, 80.0f, 100.0f}) {
        EXPECT_NEAR(HeatStressCalc(79.999f, humidity), HeatStressCalc(80.0f, humidity), 0.01f) << humidity;
    }
}

}  // namespace
