#pragma once
// Favourites, the CSV export and saved panel settings as the rest of the
// program reaches them.
#include "store/ui/csv_export.h"
#include "store/ui/favourites.h"
#include "store/ui/saved_panels.h"
