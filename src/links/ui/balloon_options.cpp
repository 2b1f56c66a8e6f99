#include "links/ui/links.h"

// The balloon panel is not built yet: its settings are kept in the options
// and take effect once it is.
void Apply_balloon_options(int, int) {}
