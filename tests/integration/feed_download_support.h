// The program's downloads against the sample service on a loopback port: a
// fresh data folder, the records reset, the feed server pointed at the
// service, and the home location set to Copper Mesa by its ZIP code.
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "app/ui/feeds.h"
#include "base/config.h"
#include "base/data_dirs.h"
#include "base/transfer.h"
#include "feed/location.h"
#include "feed/records.h"
#include "service/time_shift.h"
#include "service/weather_service.h"
#include "store/ui/store.h"
#include "support/event_wait.h"
#include "support/recording_popups.h"

namespace feed_test {

inline const std::string kHomePath =
    "auto/tessaly/85377?METAR=1&PWS=1&almanac=1&5DayFct=1&client=tessaly";

// The file's bytes; empty when it does not exist.
inline std::string Read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline bool File_exists(const std::string& path) { return std::ifstream(path).good(); }

inline void Write_file(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

inline nimbrel_service::ServiceOptions Quick_service() {
    nimbrel_service::ServiceOptions options;
    options.slow_duration = std::chrono::milliseconds(300);
    options.stall_duration = std::chrono::milliseconds(3000);
    options.oversized_bytes = 1024 * 1024;
    // A fixed "now": two answers of one address are the same bytes.
    options.clock = [] { return nimbrel_service::kSampleCaptureTime + 600; };
    return options;
}

class Feed_download_test : public testing::Test {
protected:
    void SetUp() override {
        service_ = std::make_unique<nimbrel_service::WeatherService>(Quick_service());
        ASSERT_TRUE(service_->start()) << service_->error();
        ASSERT_TRUE(data_.isValid());
        Make_data_dirs(data_.path().toStdString());
        Reset_records();
        popups_ = std::make_unique<Recording_popups>();
        Config.Feed_server = service_->base_url();
        Config.Sponsor_code = "tessaly";
        Flags.Process_warning_flag = 0;
        Flags.Sponsor_update_flag = 0;
        for (auto& url : Favourites.Fav_url) url.clear();
        Config.Timeout = 1500;  // the stall fault lasts 3000 ms
        Home.Local_zip = "85377";
        Shown_location.Zip = "85377";
        Shown_location.Home_flag = 1;
        Get_metar_string();
    }

    void TearDown() override {
        Abort_feed_downloads();
        if (service_) service_->stop();
        Config.Timeout = 10000;
        popups_.reset();
    }

    // Requests the home feed and waits for its completion.
    void Fetch_home() {
        Update_metar();
        ASSERT_TRUE(Run_until([] { return Flags.Update_metar_flag == 0; })) << "the completion never ran";
    }

    std::string Data_file(const std::string& name) const { return Feed_file(name); }

    QTemporaryDir data_;
    std::unique_ptr<nimbrel_service::WeatherService> service_;
    std::unique_ptr<Recording_popups> popups_;
};

}  // namespace feed_test
