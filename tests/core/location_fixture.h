#pragma once
// Fresh records and a known feed server and sponsor for the address tests.
#include <gtest/gtest.h>

#include "base/config.h"
#include "feed/location.h"
#include "feed/records.h"

class Location : public testing::Test {
protected:
    void SetUp() override {
        Reset_records();
        Config.Feed_server = "http://feed.test";
        Config.Sponsor_code = "tessaly";
        Home.Metar_str = "previous";
    }
};
