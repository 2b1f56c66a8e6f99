#pragma once
// In real-time mode (an update interval of 0) the live readouts whose text
// changed since the last refresh of the same station turn red, and those that
// did not change go back to the normal text colour. Reads the nine readouts
// of the live panel after they have been written. Does nothing with an update
// interval set.
void Realtime_update();
