#pragma once
// The status strip's advisory and alarm pictures as shortcuts: a left click on
// one opens the local advisories or the alarms view, as the View menu's items
// of those views do.

// Connects both pictures (once the status strip and the main window exist).
void Connect_status_shortcuts();
