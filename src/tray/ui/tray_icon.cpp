#include "tray/ui/tray_icon.h"

void Create_tray_icon_state() {}
void TaskbarIconCB(int, int) {}
void Update_tray() {}
