#pragma once
// The notification-area icon as the rest of the program reaches it. Until its
// code is built these do nothing.

// The icon's drawing state, prepared at start-up.
void Create_tray_icon_state();
// The icon's own handler: clicks and menu items.
void TaskbarIconCB(int event, int menu_item);
// The icon and its tooltip, once a tick.
void Update_tray();
