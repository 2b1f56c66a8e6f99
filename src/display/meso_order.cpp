/*
 * Passes the shared Conditions records to the feed's distance ordering.
 */
#include "display/meso_order.h"

#include "feed/records.h"
#include "feed/station_order.h"

void Order_meso_data() { Put_in_distance_order(Conditions); }
