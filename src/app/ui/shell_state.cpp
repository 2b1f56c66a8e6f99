#include "app/ui/shell_state.h"

Shell_state Shell_data;
