// Where each panel is saved and in which order the settings are written.
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <vector>

#include "store/settings_index.h"

namespace {

TEST(SettingsIndex, OrdersOfReadingAndSaving) {
    EXPECT_EQ(std::vector<int>(std::begin(Exit_save_order), std::end(Exit_save_order)),
              (std::vector<int>{3, 18, 5, 6, 8, 9, 11, 16, 17}));
    // Each index names one panel: no index is read or written twice.
    EXPECT_EQ(std::set<int>(std::begin(Exit_save_order), std::end(Exit_save_order)).size(),
              std::size(Exit_save_order));
}

TEST(SettingsIndex, RestoredStationRowFallsBackToOne) {
    for (long long v : {1LL, 2LL, 200LL}) EXPECT_EQ(Restored_station_row(v), v);
    for (long long v : {0LL, -1LL, 201LL, 1LL << 40}) EXPECT_EQ(Restored_station_row(v), 1) << v;
}

}  // namespace
