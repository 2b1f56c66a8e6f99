#pragma once
// The floating balloon's controls, by name (panels/balloon.ui). The live
// panel's refresh, the advisories and the alarms write into them while the
// balloon is loaded (PanelBalloon > 0).
namespace balloon {
constexpr const char* Location = "location";        // "City, State...conditions"
constexpr const char* Time = "time";                // the observation time
constexpr const char* Temperature = "temperature";  // the live panel's readouts
constexpr const char* Humidity = "humidity";
constexpr const char* Barometer = "barometer";
constexpr const char* Rain_rate = "rain_rate";
constexpr const char* Wind = "wind";          // "Winds from the ... @ ..."
constexpr const char* Advisory = "advisory";  // the advisory description
constexpr const char* Alarm = "alarm";        // "No Alarms" or "Alarms: ..."
// Hidden numbers that carry the balloon's saved position (0 and 0: never
// saved, the form's own position holds).
constexpr const char* Top = "top";
constexpr const char* Left = "left";
}  // namespace balloon
