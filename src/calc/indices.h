#pragma once
// Wind chill and heat index, from readings in the feed's US units.

// Wind chill in degrees Fahrenheit from the air temperature (F) and the wind
// speed (mph), by the 2001 US National Weather Service / Environment Canada
// formula: 35.74 + 0.6215 T - 35.75 V^0.16 + 0.4275 T V^0.16.
// A missing temperature (Missing_value or below) gives Missing_value. The
// result is never above T: calm air, a missing (negative) wind speed or any
// other case where the formula would not cool gives T itself.
float Calc_windchill(float temperature_f, float wind_mph);

// Heat index in degrees Fahrenheit from the air temperature (F) and the
// relative humidity (percent), by Rothfusz's regression (NWS Technical
// Attachment SR 90-23, 1990). Below 80 F, where the regression is not valid,
// the value at 80 F is shifted by T - 80. Never below T. The caller checks
// that both readings are present; missing values are not tested here.
float HeatStressCalc(float temperature_f, float humidity_pct);
