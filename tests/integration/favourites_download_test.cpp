// Favourite downloads against the sample service: each kind of favourite
// address brings its own station, and a slot whose address changes while its
// download runs drops that download's answer and asks again.
#include <gtest/gtest.h>

#include <string>

#include "feed_download_support.h"
#include "store/favourite_address.h"
#include "store/favourite_feed.h"

using namespace feed_test;
using nimbrel_service::Fault;

namespace {

class Favourites_download_test : public Feed_download_test {
protected:
    void Fetch_favourite(int slot) {
        Download_favorites(slot);
        ASSERT_TRUE(Run_until([slot] { return Flags.Update_fav_flag[slot] == 0; }));
    }
};

TEST_F(Favourites_download_test, EachAddressFormBringsItsStation) {
    const struct {
        Favourite_place place;
        const char* id;
        const char* expected_id;  // the record's id after the parse
    } cases[] = {
        {{"85377", "", "", ""}, "KSQW", "KSQW"},                // an airport by ZIP
        {{"", "AZ", "Copper Mesa", ""}, "KCMZ", "KCMZ"},        // an airport by city
        {{"85377", "", "", ""}, "KAZCOPPE1", "KAZCOPPE1"},      // a personal station
        {{"", "", "", "03657"}, "EGWX", "EGWX"},                // an airport abroad
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Conditions.FavData[1] = StationData{};
        Favourites.Fav_url[1] = Feed_address(Favourite_path(c.place, c.id));
        Fetch_favourite(1);
        EXPECT_EQ(Conditions.FavData[1].id, c.expected_id);
        EXPECT_FALSE(Favourite_without_data(Conditions.FavData[1])) << Read_file(Fav_file(1));
        EXPECT_GT(Flags.Fav_bytes[1], 0);
    }
}

TEST_F(Favourites_download_test, BadAnswersNeverBreakTheSlot) {
    Favourites.Fav_url[2] = Feed_address(Favourite_path({"85377", "", "", ""}, "KAZCOPPE1"));
    for (const Fault fault : {Fault::Empty, Fault::Truncated, Fault::Garbage, Fault::ServerError,
                              Fault::Reset}) {
        SCOPED_TRACE(nimbrel_service::fault_name(fault));
        service_->add_fault(fault, "PWSSTATION", 1);
        Fetch_favourite(2);
        EXPECT_EQ(Conditions.FavData[2].rain_rate, 0.0f);
    }
}

TEST_F(Favourites_download_test, AnswerForAnOldAddressIsDroppedAndTheSlotAskedAgain) {
    const std::string old_address = Feed_address(Favourite_path({"85377", "", "", ""}, "KSQW"));
    const std::string new_address = Feed_address(Favourite_path({"85377", "", "", ""}, "KCMZ"));
    Favourites.Fav_url[1] = old_address;
    service_->add_fault(Fault::Slow, "STATION=KSQW", 1);
    Download_favorites(1);
    // A favourite is added while slot 1 downloads: slot 1 now stands for
    // another station.
    ASSERT_TRUE(Run_until([this] { return service_->count_requests("STATION=KSQW") == 1; }));
    Favourites.Fav_url[1] = new_address;
    Download_favorites(1);
    ASSERT_TRUE(Run_until([this] {
        return Flags.Update_fav_flag[1] == 0 && service_->count_requests("STATION=KCMZ") == 1;
    }));
    EXPECT_EQ(Conditions.FavData[1].id, "KCMZ");
}

}  // namespace
