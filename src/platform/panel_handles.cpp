#include "platform/panel_handles.h"

Panel_handles Panels;
