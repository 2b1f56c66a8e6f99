// The live panel's download indicator follows the home feed's download.
#include "platform/panel_handles.h"
#include "app/ui/feeds.h"
#include "display/ui/live_controls.h"
#include "feed/location.h"
#include "feed/records.h"
#include "local_http_server.h"
#include "platform/controls.h"
#include "shell_fixture.h"
#include "support/event_wait.h"

// Serves a home feed slowly from a local server and checks that the indicator is hidden after
// start-up, visible as soon as Update_metar returns, and hidden again once Update_metar_flag is
// back to 0.
TEST_F(Shell_test, DownloadIndicatorShowsWhileTheHomeFeedIsFetched) {
    LocalHttpServer server;
    ASSERT_TRUE(server.Listening());
    Canned_response slow;
    slow.body = "City:Copper Mesa\nState:AZ\n";
    // The body is 26 bytes, so it goes out in 7 pieces 40 ms apart; the download is still under
    // way when the indicator is checked.
    slow.chunk_bytes = 4;
    slow.chunk_interval_ms = 40;
    server.Serve("/feed", slow);
    ASSERT_EQ(Start(), 0);
    ASSERT_TRUE(Has_ctrl(Panels.PanelLive, live_panel::Download_indicator));
    EXPECT_FALSE(Ctrl_visible(Panels.PanelLive, live_panel::Download_indicator));

    Home.Metar_str = server.Url("/feed").toString().toStdString();
    Update_metar();
    EXPECT_TRUE(Ctrl_visible(Panels.PanelLive, live_panel::Download_indicator));
    ASSERT_TRUE(Run_until([] { return Flags.Update_metar_flag == 0; }));
    EXPECT_FALSE(Ctrl_visible(Panels.PanelLive, live_panel::Download_indicator));
    EXPECT_EQ(server.Requests().size(), 1);
}
