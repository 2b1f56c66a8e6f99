// The five downloads against the sample service: what reaches the files and
// the records, one request per feed at a time, and what each fault mode of
// the service leaves behind.
#include <QApplication>
#include <QDialog>
#include <QTcpServer>
#include <QTcpSocket>

#include "integration/feed_download_support.h"
#include "integration/service_client.h"
#include "platform/feed_download.h"

using feed_test::Feed_download_test;
using feed_test::File_exists;
using feed_test::kHomePath;
using feed_test::Read_file;
using feed_test::Write_file;
using nimbrel_service::Fault;

namespace {

// What a home-feed parse leaves in the records, for comparing two moments.
struct Conditions_snapshot {
    int rows = 0;
    std::string first_id, icon, last_id;
    float first_temp = 0.0f;

    static Conditions_snapshot Take() {
        Conditions_snapshot s;
        s.rows = Conditions.No_rows;
        s.first_id = Conditions.MesoData[1].id.str();
        s.first_temp = Conditions.MesoData[1].temp_f;
        s.last_id = Conditions.MesoData[Conditions.No_rows > 0 ? Conditions.No_rows : 1].id.str();
        s.icon = Conditions.Cicon.str();
        return s;
    }
    bool operator==(const Conditions_snapshot& o) const {
        return rows == o.rows && first_id == o.first_id &&
               first_temp == o.first_temp && icon == o.icon && last_id == o.last_id;
    }
};

std::ostream& operator<<(std::ostream& out, const Conditions_snapshot& s) {
    return out << s.rows << " rows, " << s.first_id << " " << s.first_temp
               << " .. " << s.last_id << ", icon " << s.icon;
}

}  // namespace

TEST_F(Feed_download_test, HomeFeedIsDownloadedAndParsedIntoTheRecords) {
    Fetch_home();

    const std::string served = service_test::raw_get(service_->port(), "/" + kHomePath).body;
    EXPECT_EQ(Read_file(Data_file("metar.txt")), served);
    EXPECT_EQ(Flags.Metar_err, 0);
    EXPECT_EQ(Shown_location.City, "Copper Mesa");
    EXPECT_EQ(Shown_location.State, "AZ");
    EXPECT_EQ(Conditions.No_rows, 34);
    EXPECT_FALSE(Conditions.Cicon.empty());
    for (int row = 1; row <= Conditions.No_rows; ++row) {
        EXPECT_FALSE(Conditions.MesoData[row].id.empty()) << row;
        EXPECT_GT(Conditions.MesoData[row].distance_mi, 0.0f) << row;
    }
    EXPECT_FALSE(Conditions.Fday[5].empty());
}

TEST_F(Feed_download_test, SearchAddressWhileASearchIsMarkedAndTheNewPlaceMarkClearedAfter) {
    Home.Search_location = "85377";
    Flags.Search_location_flag = 1;
    Flags.Find_location_flag = 1;
    Fetch_home();

    ASSERT_FALSE(service_->requests().empty());
    EXPECT_EQ(service_->requests().front().target,
              "/cgi-bin/findweather/getForecast?brand=tessaly&query=85377");
    EXPECT_EQ(Flags.New_location_flag, 0);
    EXPECT_EQ(Flags.Metar_err, 1) << "a header without conditions is nothing to show yet";
    EXPECT_EQ(Shown_location.City, "Copper Mesa");
}

// While a feed's download is under way, more requests for it only set its
// busy flag; once its completion has run, the next request fetches again.
TEST_F(Feed_download_test, OneRequestPerFeedAtATime) {
    Favourites.Fav_url[3] = Config.Feed_server + "/auto/tessaly/85377?METAR=1&STATION=KCMZ";
    const std::string version =
        service_test::raw_get(service_->port(), "/autoasp/downloads/upgrade.html").body;
    service_->clear_requests();
    const struct {
        const char* feed;
        std::function<void()> request;
        std::string target;
        std::function<bool()> done;
    } feeds[] = {
        {"home", Update_metar, kHomePath, [] { return Flags.Update_metar_flag == 0; }},
        {"advisories", Update_warning, "85377?Warning=1", [] { return Flags.Update_warning_flag == 0; }},
        {"favourite 3", [] { Download_favorites(3); }, "STATION=KCMZ",
         [] { return Flags.Update_fav_flag[3] == 0; }},
        {"brand", Get_sponsor_code, "brandprefs.php", [] { return Flags.Sponsor_update_flag == 1; }},
        {"version", Get_latest_version, "upgrade.html",
         [this, &version] { return Read_file(Data_file("upgrade.txt")) == version; }},
    };
    for (const auto& f : feeds) {
        SCOPED_TRACE(f.feed);
        service_->add_fault(Fault::Slow, f.target);
        for (int i = 0; i < 3; ++i) f.request();
        ASSERT_TRUE(Run_until(f.done));
        Run_for(100);
        EXPECT_EQ(service_->count_requests(f.target), 1);

        Flags.Sponsor_update_flag = 0;
        f.request();
        ASSERT_TRUE(Run_until([&] { return service_->count_requests(f.target) == 2; }));
        ASSERT_TRUE(Run_until(f.done));
    }
}

// Each fault mode, after a good download: whether the file is rewritten and
// what the parse makes of it. A whole answer (also an error page, an empty or
// a garbled one) replaces the file; no answer, one that breaks off, or one
// longer than any feed, leaves it whole and marks the feed for another try. Records keep the last good
// conditions whenever the new file brings none.
TEST_F(Feed_download_test, FaultModesLeaveThePreviousFileAndRecordsWhereNoConditionsCame) {
    enum class File_after { Previous, Answer, Empty };
    const struct {
        Fault fault;
        File_after file;
        int metar_err;
        bool same_records;
        const char* popup;
    } cases[] = {
        {Fault::Slow, File_after::Answer, 0, true, nullptr},
        {Fault::Stall, File_after::Previous, 1, true, nullptr},
        {Fault::Reset, File_after::Previous, 1, true, nullptr},
        {Fault::Truncated, File_after::Previous, 1, true, nullptr},
        {Fault::Empty, File_after::Empty, 1, true, nullptr},
        {Fault::Oversized, File_after::Previous, 1, true, nullptr},
        {Fault::Garbage, File_after::Answer, 1, true, nullptr},
        {Fault::ServerError, File_after::Answer, 0, true, "Server Error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(nimbrel_service::fault_name(c.fault));
        service_->clear_faults();
        Fetch_home();
        ASSERT_EQ(Flags.Metar_err, 0);
        const std::string previous = Read_file(Data_file("metar.txt"));
        const Conditions_snapshot before = Conditions_snapshot::Take();
        popups_->shown.clear();

        service_->add_fault(c.fault, kHomePath, 0);
        Fetch_home();
        service_->clear_faults();

        const std::string now = Read_file(Data_file("metar.txt"));
        switch (c.file) {
            case File_after::Previous: EXPECT_EQ(now, previous); break;
            case File_after::Empty: EXPECT_TRUE(now.empty()); break;
            case File_after::Answer:
                if (c.fault != Fault::Garbage) {
                    EXPECT_FALSE(now.empty());
                }
                EXPECT_EQ(now.find('\0'), std::string::npos) << "pieces end at a NUL byte";
                if (c.fault != Fault::Slow) {
                    EXPECT_NE(now, previous);
                }
                break;
        }
        EXPECT_EQ(Flags.Metar_err, c.metar_err);
        if (c.same_records) {
            EXPECT_EQ(Conditions_snapshot::Take(), before);
        }
        EXPECT_GT(Conditions.No_rows, 0);
        if (c.popup) {
            ASSERT_EQ(popups_->shown.size(), 1u);
            EXPECT_EQ(popups_->shown[0].title, c.popup);
        } else {
            EXPECT_TRUE(popups_->shown.empty());
        }
    }
}

TEST_F(Feed_download_test, NoServerLeavesTheFileAndStillCompletes) {
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    Config.Feed_server = "http://127.0.0.1:" + std::to_string(closed.serverPort());
    closed.close();
    Get_metar_string();
    Write_file(Data_file("metar.txt"), "kept from before\n");

    Fetch_home();
    EXPECT_EQ(Read_file(Data_file("metar.txt")), "kept from before\n");
    EXPECT_EQ(Flags.Metar_err, 1);
}

// The other feeds: their files, byte counts and flags after an answer and
// after no answer. A favourite's file is removed before its request, so no
// answer leaves none.
TEST_F(Feed_download_test, OtherFeedsWriteTheirFilesAndCountTheirBytes) {
    Favourites.Fav_url[1] = Config.Feed_server + "/auto/tessaly/85377?PWS=1&PWSSTATION=KAZCOPPE1";
    struct Feed {
        const char* name;
        std::function<void()> request;
        std::string target, file;
        int* bytes;
        std::function<bool()> done;
        bool kept_without_answer;
    };
    const Feed feeds[] = {
        {"advisories", Update_warning, "Warning=1", "warning.txt", &Flags.Warning_bytes,
         [] { return Flags.Update_warning_flag == 0; }, true},
        {"favourite", [] { Download_favorites(1); }, "PWSSTATION", "fav1.txt", &Flags.Fav_bytes[1],
         [] { return Flags.Update_fav_flag[1] == 0; }, false},
        {"brand", Get_sponsor_code, "brandprefs.php?brand=tessaly", "brand.txt", nullptr,
         [] { return Flags.Sponsor_update_flag == 1; }, true},
    };
    for (const Feed& f : feeds) {
        SCOPED_TRACE(f.name);
        const std::string path = Data_file(f.file);
        Flags.Sponsor_update_flag = 0;
        f.request();
        ASSERT_TRUE(Run_until(f.done));
        const std::string answer = Read_file(path);
        EXPECT_FALSE(answer.empty());
        if (f.bytes) {
            EXPECT_EQ(*f.bytes, static_cast<int>(answer.size()));
        }

        // An answer that breaks off half way counts as none.
        for (const Fault fault : {Fault::Reset, Fault::Truncated}) {
            SCOPED_TRACE(nimbrel_service::fault_name(fault));
            Flags.Sponsor_update_flag = 0;
            service_->add_fault(fault, f.target, 0);
            f.request();
            ASSERT_TRUE(Run_until(f.done)) << "the completion runs also without an answer";
            service_->clear_faults();
            if (f.bytes) {
                EXPECT_EQ(*f.bytes, 0);
            }
            if (f.kept_without_answer) {
                EXPECT_EQ(Read_file(path), answer);
            } else {
                EXPECT_FALSE(File_exists(path));
            }
        }
    }
}

// Copper Mesa has a heat advisory; Alder Creek's level is set to none. The
// mark survives a download that brought no answer.
TEST_F(Feed_download_test, AdvisoryAnswersAreMarkedByWhetherTheyHoldAdvisories) {
    service_->set_advisory_level(0, "alder_creek");
    const struct {
        const char* zip;
        Fault fault;
        int before, after;
    } cases[] = {
        {"85377", Fault::None, 0, 1},
        {"89442", Fault::None, 1, 0},
        {"85377", Fault::Reset, 1, 1},
        {"85377", Fault::Reset, 0, 0},
        {"85377", Fault::Empty, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.zip) + " " + nimbrel_service::fault_name(c.fault));
        Shown_location.Zip = c.zip;
        if (c.fault != Fault::None) service_->add_fault(c.fault, "Warning=1", 0);
        Flags.Process_warning_flag = c.before;
        Update_warning();
        ASSERT_TRUE(Run_until([] { return Flags.Update_warning_flag == 0; }));
        service_->clear_faults();
        EXPECT_EQ(Flags.Process_warning_flag, c.after);
    }
}

// An answer up to the longest a feed may be is taken whole; one byte more and
// the transfer ends there: the previous file stays and the byte count reads
// 0, so the feed is asked again at the next tick.
TEST_F(Feed_download_test, AnswerLongerThanAnyFeedIsCutOffAndThePreviousDataKept) {
    Update_warning();
    ASSERT_TRUE(Run_until([] { return Flags.Update_warning_flag == 0; }));
    const std::string previous = Read_file(Data_file("warning.txt"));
    ASSERT_NE(previous.find("WarningType:"), std::string::npos);

    const std::string head = "WarningType:TOR\nWarningDesc:Tornado Warning\n";
    for (const long long size : {Most_feed_bytes + 1, Most_feed_bytes}) {
        SCOPED_TRACE(size);
        std::string body = head + std::string(static_cast<std::size_t>(size) - head.size(), 'x');
        service_->set_override("Warning=1", nimbrel_service::text_answer(body));
        Update_warning();
        ASSERT_TRUE(Run_until([] { return Flags.Update_warning_flag == 0; }, 20000));
        service_->clear_overrides();
        if (size == Most_feed_bytes) {
            EXPECT_EQ(Flags.Warning_bytes, size);
            EXPECT_EQ(Read_file(Data_file("warning.txt")), body);
        } else {
            EXPECT_EQ(Flags.Warning_bytes, 0);
            EXPECT_EQ(Read_file(Data_file("warning.txt")), previous);
        }
    }
}

// A piece of an answer is written up to its first NUL byte; the byte count
// still counts everything received.
TEST_F(Feed_download_test, PiecesAreWrittenUpToTheirFirstNul) {
    const std::string body = std::string("WarningType:TOR\n\0hidden\n", 24);
    service_->set_override("Warning=1", nimbrel_service::text_answer(body));
    Update_warning();
    ASSERT_TRUE(Run_until([] { return Flags.Update_warning_flag == 0; }));
    EXPECT_EQ(Read_file(Data_file("warning.txt")), "WarningType:TOR\n");
    EXPECT_EQ(Flags.Warning_bytes, static_cast<int>(body.size()));
    EXPECT_EQ(Flags.Process_warning_flag, 1);
}

TEST_F(Feed_download_test, VersionFileFromTheServiceAndNothingWhileSponsorCodeIsEmpty) {
    Get_latest_version();
    ASSERT_TRUE(Run_until([this] { return File_exists(Data_file("upgrade.txt")); }));
    Run_until([this] { return !Read_file(Data_file("upgrade.txt")).empty(); }, 2000);
    EXPECT_EQ(Read_file(Data_file("upgrade.txt")).rfind("Nimbrel,", 0), 0u);

    Config.Sponsor_code = "";
    Get_sponsor_code();
    Run_for(300);
    EXPECT_EQ(service_->count_requests("brandprefs"), 0);
    EXPECT_EQ(Flags.Sponsor_update_flag, 0);
}

// Requests name the program and ask past any cache.
TEST_F(Feed_download_test, RequestsCarryTheProgramsAgentName) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QByteArray request;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [&request, socket] {
            request += socket->readAll();
            if (!request.contains("\r\n\r\n")) return;
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 3\r\nConnection: close\r\n\r\nok\n");
            socket->disconnectFromHost();
        });
    });
    Home.Metar_str = "http://127.0.0.1:" + std::to_string(server.serverPort()) + "/feed";
    Fetch_home();
    EXPECT_TRUE(request.startsWith("GET /feed HTTP/1.1\r\n")) << request.toStdString();
    EXPECT_TRUE(request.contains("\r\nUser-Agent: nimbrel\r\n")) << request.toStdString();
    EXPECT_FALSE(request.contains("If-Modified-Since")) << request.toStdString();
    EXPECT_EQ(Read_file(Data_file("metar.txt")), "ok\n");
}

// A completion never runs while a modal pop-up is open; it runs once the
// pop-up has closed.
TEST_F(Feed_download_test, CompletionsWaitWhileAModalPopUpIsOpen) {
    QDialog popup;
    popup.setModal(true);
    popup.show();
    ASSERT_TRUE(Run_until([] { return QApplication::activeModalWidget() != nullptr; }, 2000));

    Update_metar();
    ASSERT_TRUE(Run_until([this] { return service_->count_requests(kHomePath) == 1; }));
    Run_for(400);
    EXPECT_EQ(Flags.Update_metar_flag, 1) << "the completion ran under the pop-up";
    EXPECT_EQ(Conditions.No_rows, 0);

    popup.close();
    ASSERT_TRUE(Run_until([] { return Flags.Update_metar_flag == 0; }));
    EXPECT_EQ(Conditions.No_rows, 34);
}

// With no location form set the advisory address is empty: nothing is asked,
// the file stays, and the completion still runs so the scheduler can retry.
TEST_F(Feed_download_test, AdvisoriesWithoutALocationCompleteWithoutARequest) {
    Shown_location.Zip = "";
    Write_file(Data_file("warning.txt"), "kept\n");
    Flags.Warning_bytes = 5;
    Update_warning();
    ASSERT_TRUE(Run_until([] { return Flags.Update_warning_flag == 0; }));
    EXPECT_TRUE(service_->requests().empty());
    EXPECT_EQ(Read_file(Data_file("warning.txt")), "kept\n");
    EXPECT_EQ(Flags.Warning_bytes, 0);
}
