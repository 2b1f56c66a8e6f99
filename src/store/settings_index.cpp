/*
 * Checks a restored row as long long before narrowing it to int.
 */
#include "store/settings_index.h"

#include "feed/records.h"

int Restored_station_row(long long value) {
    return value >= 1 && value <= Max_rows ? static_cast<int>(value) : 1;
}
