// The brand on screen (title, about item, buy button, colours, a bad file
// keeping the brand in force), the condition strip, the web image view's
// progress and the maps and radar views' lists and addresses.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>

#include "base/contrast.h"
#include "base/data_dirs.h"
#include "brand/brand_record.h"
#include "brand/icon_strip.h"
#include "brand/maps.h"
#include "brand/progress.h"
#include "brand/ui/brand.h"
#include "brand/ui/brand_controls.h"
#include "feed/records.h"
#include "platform/browser_view.h"
#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/panel_handles.h"
#include "platform/panels.h"
#include "shell_fixture.h"
#include "support/event_wait.h"
#include "ui/local_http_server.h"
#include "base/config.h"

namespace {

// Tests the branding, condition strip, maps and web image code through the whole running shell.
// Most tests write a brand file or fill the global records, call the function that applies them,
// and then inspect the real widgets: texts, palettes, pictures, addresses. The fixture starts the
// program with a small brand file already in place, so each test begins from a branded window. To
// apply another file, a test writes it, clears the applied version and calls
// Process_branding_data(), in that order. The tests that need web traffic use a loopback server.
void Write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    // A failed assertion returns from this helper alone and marks the test as failed; the caller
    // carries on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Gives null when the control is missing or is not a push button, so a test checks the result
// before using it.
QPushButton* Buy_button() {
    return qobject_cast<QPushButton*>(Ctrl(Panels.PanelLive, brand_controls::Buy_button));
}

BrowserView* Webmap() {
    return qobject_cast<BrowserView*>(Ctrl(Panels.PanelWebmap, brand_controls::Browser));
}

class Brand_views : public Shell_test {
protected:
    // The order matters: the base set-up comes first, then the brand file, and Start() last,
    // because start-up is what reads the file. The padded values and the mixed line ends are there
    // on purpose, since the tests expect the title and the button text trimmed.
    void SetUp() override {
        Shell_test::SetUp();
        Write(Data_file("brand.txt"),
              "File.version=1\n"
              "File.application.title=  Copper Weather \r\n"
              "Global.advertisement.buybuttontext= Buy Pro \r\n"
              "Global.color.bgroundcolor=#102030\n");
        Brand_version_applied.clear();  // as at the program's start
        ASSERT_EQ(Start(), 0);
    }
};

// Picks an entry as a user would. Qt does not emit activated() when the index is set from code, so
// it is emitted by hand; this also makes a choice count when the entry was already current.
void Choose(int panel, const char* list, int index) {
    auto* box = qobject_cast<QComboBox*>(Ctrl(panel, list));
    ASSERT_NE(box, nullptr) << list;
    box->setCurrentIndex(index);
    emit box->activated(index);
}

}  // namespace

TEST_F(Brand_views, BrandFileAtStartUpNamesTheProgramAndShowsTheBuyButton) {
    QWidget* main = Panel_widget(Panels.PanelMenu);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->windowTitle(), "Copper Weather");
    auto* about = main->findChild<QAction*>(QStringLiteral("action_about"));
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->text(), "About Copper Weather");
    EXPECT_EQ(Display_name(), "Copper Weather");
    ASSERT_NE(Buy_button(), nullptr);
    EXPECT_FALSE(Buy_button()->isHidden());
    EXPECT_EQ(Buy_button()->text(), "Buy Pro");
    EXPECT_EQ(Panel_widget(Panels.PanelLive)->palette().color(QPalette::Window), QColor(0x10, 0x20,
                                                                                        0x30));

    // A damaged download keeps the brand in force; an empty buy text hides it.
    Brand_version_applied.clear();
    // The length is given because the text starts with a zero byte, at which a plain C string
    // would end. The three lines take 11, 30 and 37 bytes, 78 together.
    Write(Data_file("brand.txt"), QByteArray("\x00\xff garbage\nGlobal.color.bgroundcolor=#zz\n"
                                             "Global.advertisement.buybuttontext=\r\n", 78));
    EXPECT_EQ(Process_branding_data(), 0);
    EXPECT_EQ(main->windowTitle(), "Copper Weather");
    // "#zz" is not a hexadecimal colour, so the value read at start-up stays. The empty button
    // text on the next line is still obeyed, which shows that one bad entry does not stop the
    // rest.
    EXPECT_EQ(BrandData.color_bground, 0x102030);
    EXPECT_TRUE(Buy_button()->isHidden());

    // No file at all: the brand stays as it is.
    QFile::remove(Data_file("brand.txt"));
    // A missing file also gives 0: it is not treated as a failure.
    EXPECT_EQ(Process_branding_data(), 0);
    EXPECT_EQ(Display_name(), "Copper Weather");
}

// The right-hand pane's template, read at start-up before any home is known,
// names the home once it is known and follows it when it changes.
TEST_F(Brand_views, RightPaneNamesTheHome) {
    Write(Data_file("brand.txt"),
          "File.version=2\n"
          "Global.include.toprightpane=http://pane.test/auto/tessaly/#S#/#C#.html?PROMO=RIGHT\n");
    // All three parts of the home are emptied before the template is read, so that no place from
    // start-up can fill it.
    Shown_location.City.clear();
    Shown_location.State.clear();
    Shown_location.International.clear();
    Brand_version_applied.clear();
    ASSERT_EQ(Process_branding_data(), 0);
    auto* pane = qobject_cast<BrowserView*>(Ctrl(Panels.PanelRlogo, brand_controls::Browser));
    ASSERT_NE(pane, nullptr);
    EXPECT_FALSE(pane->Address().toString().contains("pane.test")) << "no home yet: the default";

    Shown_location.City = "Copper Mesa";
    Shown_location.State = "AZ";
    Show_home_in_right_pane();
    // The state replaces #S# and the city replaces #C#, giving AZ/Copper%20Mesa. The address is
    // read fully encoded because Qt's default form would show the space as a plain one.
    EXPECT_EQ(pane->Address().toString(QUrl::FullyEncoded),
              "http://pane.test/auto/tessaly/AZ/Copper%20Mesa.html?PROMO=RIGHT");
    Shown_location.City = "Port Alder";
    Shown_location.State = "WA";
    // The second home has to be filled into the original template. Had the first result replaced
    // the template, no marks would be left and the address would still name Copper Mesa.
    Show_home_in_right_pane();
    EXPECT_EQ(pane->Address().toString(QUrl::FullyEncoded),
              "http://pane.test/auto/tessaly/WA/Port%20Alder.html?PROMO=RIGHT");
}

// Brand colours that would leave text unreadable on its background give way:
// the desktop's text colour where it reads, else black or white.
TEST_F(Brand_views, BrandColoursKeepTextReadable) {
    // QColor::rgb() carries the alpha in its top byte; the mask leaves the 0xRRGGBB number that
    // Contrast_ratio is given.
    const auto rgb = [](const QColor& c) { return static_cast<int>(c.rgb() & 0xFFFFFF); };
    const auto contrast = [&](QWidget* w, QPalette::ColorRole text, QPalette::ColorRole back) {
        // A missing widget gives a contrast of 0, which fails the check instead of crashing the
        // test.
        return w ? Contrast_ratio(rgb(w->palette().color(text)), rgb(w->palette().color(back))) : 0.0;
    };
    // The cases cover a brand with no text colour, one whose text is too pale for its background
    // and one that reads well. In the second, #E0E0E0 on #F4F4F4 is dropped and the desktop's
    // colour is expected, so the result depends on that colour being readable on a pale ground.
    const struct {
        const char* what;
        const char* brand;
        QColor live_text;  // the live panel's text as it ends up
    } cases[] = {
        {"dark background, no text colour", "Global.color.bgroundcolor=#102030\n", Qt::white},
        {"pale text on a pale background",
         "Global.color.bgroundcolor=#F4F4F4\nGlobal.font.textcolor=#E0E0E0\n",
         QApplication::palette().color(QPalette::WindowText)},
        {"readable brand text kept",
         "Global.color.bgroundcolor=#F4F4F4\nGlobal.font.textcolor=#003366\n"
         "Global.color.dropdowncolor=#000020\nGlobal.color.dialbackground=#101010\n"
         "Global.font.titlecolor=#F0F0F0\n",
         QColor(0x00, 0x33, 0x66)},
    };
    for (const auto& c : cases) {
        Write(Data_file("brand.txt"), QByteArray("File.version=1\n") + c.brand);
        Brand_version_applied.clear();
        // A key absent from the file leaves the earlier value standing, so the record is emptied
        // first. Otherwise the text colour of one case would carry over into the next.
        BrandData = Brand_record();
        ASSERT_EQ(Process_branding_data(), 0) << c.what;
        QWidget* live = Panel_widget(Panels.PanelLive);
        ASSERT_NE(live, nullptr);
        EXPECT_EQ(live->palette().color(QPalette::WindowText), c.live_text) << c.what;
        for (int panel : {Panels.PanelLive, Panels.PanelStatus, Panels.PanelNet,
                          Panels.PanelAlarm}) {
            // Labels and other plain text use the WindowText and Window pair; fields use Text and
            // Base. Both are measured, since a brand can set the background behind one and leave
            // the other unreadable.
            EXPECT_GE(contrast(Panel_widget(panel), QPalette::WindowText, QPalette::Window), Readable_contrast)
                << c.what << ", panel " << panel;
            EXPECT_GE(contrast(Panel_widget(panel), QPalette::Text, QPalette::Base), Readable_contrast)
                << c.what << ", panel " << panel;
        }
        for (const char* child :
             {"station_selector", "almanac_group", "wind_compass", "link_station_history"}) {
            QWidget* w = live->findChild<QWidget*>(QString::fromLatin1(child));
            ASSERT_NE(w, nullptr) << child;
            // Each kind of child is measured with the roles it draws with: a selector with its
            // field colours, a link with its button text, the others with window text. The link
            // has no background of its own, so it is compared with the window colour.
            const bool field = QByteArray(child) == "station_selector";
            const bool link = QByteArray(child) == "link_station_history";  // no face of its own
            EXPECT_GE(contrast(w, field ? QPalette::Text : link ? QPalette::ButtonText : QPalette::WindowText,
                               field ? QPalette::Base : QPalette::Window),
                      Readable_contrast)
                << c.what << ", " << child;
        }
    }
}

// The frame colour draws the panels' rules, the credits colour the live
// panel's credits, and the background also fills the window behind the
// header pages and the alarms panel's number fields.
TEST_F(Brand_views, FrameCreditsAndBackgroundColoursAreDrawn) {
    Write(Data_file("brand.txt"),
          "File.version=3\nGlobal.color.bgroundcolor=#E8EEF4\nGlobal.color.fgroundcolor=#1D3557\n"
          "Global.font.creditstextcolor=#5C3B1A\n");
    Brand_version_applied.clear();
    // Starts from an empty record so that the colours seen below can come only from this file or
    // from the defaults.
    BrandData = Brand_record();
    ASSERT_EQ(Process_branding_data(), 0);
    const QColor frame(0x1D, 0x35, 0x57), back(0xE8, 0xEE, 0xF4);
    const struct {
        int panel;
        const char* rule;
    } rules[] = {{Panels.PanelLive, "rule"},    {Panels.PanelMaps, "rule"},   {Panels.PanelRadar,
                                                                               "rule"},
                 {Panels.PanelWarning, "rule"}, {Panels.PanelAlert, "rule"},  {Panels.PanelAlarm,
                                                                               "rule"},
                 {Panels.PanelAlarm, "rule_2"}, {Panels.PanelAlarm, "rule_3"}};
    // The rules are checked through WindowText, the role that takes the brand's foreground colour.
    // The alarms panel has three of them, each of which has to be coloured.
    for (const auto& r : rules) {
        QWidget* rule = Ctrl(r.panel, r.rule);
        ASSERT_NE(rule, nullptr) << r.panel << r.rule;
        EXPECT_EQ(rule->palette().color(QPalette::WindowText), frame) << r.panel << r.rule;
    }
    EXPECT_EQ(Ctrl(Panels.PanelLive,
                   brand_controls::Credits)->palette().color(QPalette::WindowText),
              QColor(0x5C, 0x3B, 0x1A));
    EXPECT_FALSE(GetCtrlString(Panels.PanelLive, brand_controls::Credits).empty());
    // This area belongs to the main window and not to a panel handle, so it is found by its object
    // name.
    QWidget* area = Panel_widget(Panels.PanelMenu)->findChild<QWidget*>(QStringLiteral("view_area"));
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->palette().color(QPalette::Window), back);
    for (const char* field : {"alarm_min_1", "alarm_max_8", "alarm_interval"})
        EXPECT_EQ(Ctrl(Panels.PanelAlarm, field)->palette().color(QPalette::Base), back) << field;
    // The sound file field is the counter-example: the background goes to the number fields and
    // not to every field on the panel.
    EXPECT_NE(Ctrl(Panels.PanelAlarm, "alarm_file_1")->palette().color(QPalette::Base), back);
}

TEST_F(Brand_views, ConditionStripWithAndWithoutForecast) {
    Conditions.Cconds = "Sunny";
    Conditions.Cicon = "sunny";
    // Forecast days count from 1, up to and including Forecast_days. All are filled first, so that
    // the two odd icons set below are the only differences.
    for (int d = 1; d <= Forecast_days; ++d) {
        Conditions.Fday[d] = "Day";
        Conditions.Fhi[d] = "90";
        Conditions.Flo[d] = "70";
        Conditions.Fconds[d] = "Clear";
        Conditions.Ficon[d] = "clear";
    }
    // Two different failures: a name holding a path is refused and leaves an empty but visible
    // picture, while an empty name hides the picture and its day label.
    Conditions.Ficon[4] = "../../etc/passwd";
    Conditions.Ficon[5] = "";
    Update_icons(5);
    auto picture = [](const char* name) { return qobject_cast<QLabel*>(Ctrl(Panels.PanelLive,
                                                                            name)); };
    EXPECT_FALSE(picture("condition_picture")->pixmap().isNull());
    EXPECT_FALSE(picture("forecast_picture_1")->pixmap().isNull());
    EXPECT_TRUE(picture("forecast_picture_4")->pixmap().isNull());  // refused name
    EXPECT_FALSE(picture("forecast_picture_4")->isHidden());
    EXPECT_TRUE(picture("forecast_picture_5")->isHidden());         // no icon: group hidden
    EXPECT_TRUE(Ctrl(Panels.PanelLive, "forecast_day_5")->isHidden());
    EXPECT_EQ(GetCtrlString(Panels.PanelLive, "forecast_day_1"), "Day");
    // The degree sign is the single byte 0xB0, not UTF-8. The literal is split before F because F
    // is a hexadecimal digit and would otherwise be taken into the escape.
    EXPECT_EQ(GetCtrlString(Panels.PanelLive, "forecast_hilo_1"), "90\xB0" "F | 70\xB0" "F");
    EXPECT_EQ(GetCtrlString(Panels.PanelLive, "condition_text"), "Sunny");

    // Unchanged names are not drawn again; a full refresh draws them all.
    picture("forecast_picture_1")->clear();
    Update_icons(5);
    EXPECT_TRUE(picture("forecast_picture_1")->pixmap().isNull());
    // The flag asks for one full redraw. Update_icons() sets it back to 0, so later updates skip
    // unchanged names again.
    Icon_strip.Refresh_icon_flag = 1;
    Update_icons(5);
    EXPECT_FALSE(picture("forecast_picture_1")->pixmap().isNull());
    EXPECT_EQ(Icon_strip.Refresh_icon_flag, 0);

    // With no forecast days the texts turn to dashes, even though the records still hold the five
    // days.
    Update_icons(0);
    for (const char* name : {"forecast_day_2", "forecast_hilo_2", "forecast_text_2"})
        EXPECT_EQ(GetCtrlString(Panels.PanelLive, name), "---") << name;
}

TEST_F(Brand_views, WebImageShowsOnlyOnceEnoughHasArrived) {
    // The view is hidden and the progress record emptied, so that what follows depends on the
    // reported bytes alone.
    Set_ctrl_visible(Panels.PanelWebmap, brand_controls::Browser, false);
    Load_progress = Progress_record{};
    ProgressChange(100000, 400000);
    EXPECT_TRUE(Webmap()->isHidden());
    auto* bar = qobject_cast<QProgressBar*>(Ctrl(Panels.PanelStatus, brand_controls::Progress));
    ASSERT_NE(bar, nullptr);
    // The bar counts in thousandths: 100000 of 400000 is a quarter, so 250. That amount is not yet
    // enough to show the view.
    EXPECT_EQ(bar->value(), 250);
    // 307201 is one more than 300 times 1024, and by then the view has to be visible although the
    // load is not complete.
    ProgressChange(307201, 400000);
    EXPECT_FALSE(Webmap()->isHidden());
    // Zero of zero marks the end of a load. It has to give an empty bar, with no division by the
    // zero maximum.
    ProgressChange(0, 0);
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(Brand_views, MapListsFollowCountryAndRegion) {
    // The fourth country has no regions to choose from: its list holds 8 map types, the region
    // list is dimmed and the code becomes "eu". Going back to the first country undoes both.
    Choose(Panels.PanelMaps, maps_panel::Country, 3);
    EXPECT_EQ(GetNumListItems(Panels.PanelMaps, maps_panel::Map_type), 8);
    EXPECT_TRUE(Ctrl_dimmed(Panels.PanelMaps, maps_panel::Region));
    EXPECT_EQ(Maps.Country, "eu");
    Choose(Panels.PanelMaps, maps_panel::Country, 0);
    EXPECT_EQ(GetNumListItems(Panels.PanelMaps, maps_panel::Map_type), 16);
    EXPECT_FALSE(Ctrl_dimmed(Panels.PanelMaps, maps_panel::Region));
    const int alaska = 7, northeast = 1;
    // Confirms that the index still stands for Alaska, so a reordered list fails here and not in
    // the counts below.
    ASSERT_EQ(GetValueFromIndex(Panels.PanelMaps, maps_panel::Region, alaska).toString(), "ak");
    Choose(Panels.PanelMaps, maps_panel::Region, alaska);
    EXPECT_EQ(GetNumListItems(Panels.PanelMaps, maps_panel::Map_type), 11);
    Choose(Panels.PanelMaps, maps_panel::Region, northeast);
    EXPECT_EQ(GetNumListItems(Panels.PanelMaps, maps_panel::Map_type), 15);
    // Leaving Alaska through the country list refills the list for the
    // country but leaves the Alaska mark: the next region change gives the
    // list for after Alaska again.
    Choose(Panels.PanelMaps, maps_panel::Region, alaska);
    Choose(Panels.PanelMaps, maps_panel::Country, 0);
    EXPECT_EQ(GetNumListItems(Panels.PanelMaps, maps_panel::Map_type), 16);
    Choose(Panels.PanelMaps, maps_panel::Region, northeast);
    EXPECT_EQ(GetNumListItems(Panels.PanelMaps, maps_panel::Map_type), 15);

    // Animation refused for UV: the pop-up, the switch off, a still image.
    SetCtrlVal(Panels.PanelMaps, maps_panel::Animate, 1);
    const int uv = 5;
    ASSERT_EQ(GetValueFromIndex(Panels.PanelMaps, maps_panel::Map_type, uv).toString(), "uv");
    // Earlier pop-ups are dropped so that exactly one is expected from this choice.
    popups_->shown.clear();
    Choose(Panels.PanelMaps, maps_panel::Map_type, uv);
    ASSERT_EQ(popups_->shown.size(), 1u);
    EXPECT_EQ(popups_->shown[0].title, "Animation");
    EXPECT_EQ(popups_->shown[0].text, "Animation Feature not available");
    EXPECT_EQ(GetCtrlInt(Panels.PanelMaps, maps_panel::Animate), 0);
    // The address changes only while the main window is visible, so it is checked only then. Its
    // file name joins the region chosen last, "ne", with the map type "uv".
    if (Panel_visible(Panels.PanelMenu)) {
        EXPECT_TRUE(Webmap()->Address().toString().endsWith("/data/640x480/2xne_uv.gif"))
            << Webmap()->Address().toString().toStdString();
    }
}

TEST_F(Brand_views, NothingLoadsWhileTheWindowIsHidden) {
    HidePanel(Panels.PanelMenu);
    // The address is noted after hiding the window. Both a list choice and a direct radar update
    // must then leave it as it was.
    const QUrl before = Webmap()->Address();
    Choose(Panels.PanelMaps, maps_panel::Country, 4);
    Update_nexrad(0);
    EXPECT_EQ(Webmap()->Address(), before);
    auto* banner = qobject_cast<BrowserView*>(Ctrl(Panels.PanelBanner, brand_controls::Browser));
    ASSERT_NE(banner, nullptr);
    const QUrl banner_before = banner->Address();
    // The banner and logo updates obey the same rule when they are called directly.
    Update_banner();
    Update_logo();
    EXPECT_EQ(banner->Address(), banner_before);
}

TEST_F(Brand_views, BrandIconIsKeptOnlyFromALoadedView) {
    const QString kept = QDir(data_->path()).filePath("icons/icon.bmp");
    // A file left by start-up would make the check below meaningless, so it is removed first.
    QFile::remove(kept);
    // The brand-icon view shows nothing (its page never loaded): no file.
    EXPECT_EQ(Get_brandicon_data(), 0);
    EXPECT_FALSE(QFile::exists(kept));

    // A kept icon from an earlier run is spread over the panels.
    QDir().mkpath(QFileInfo(kept).path());
    // The picture is one solid colour, so a single pixel is enough to recognise it wherever it has
    // been placed.
    QImage red(24, 24, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(kept, "BMP"));
    EXPECT_EQ(Load_brandicon_data(), 0);
    // Eight places: seven pictures and the buy button's icon.
    using namespace brand_controls;
    const struct {
        int panel;
        const char* name;
    } pictures[] = {{Panels.PanelLive, Brand_icon},   {Panels.PanelLive, Brand_icon_forecast},
                    {Panels.PanelRadar, Brand_icon},  {Panels.PanelRadar, Brand_icon_left},
                    {Panels.PanelMaps, Brand_icon},   {Panels.PanelWarning, Brand_icon},
                    {Panels.PanelAlert, Brand_icon}};
    for (const auto& p : pictures) {
        auto* label = qobject_cast<QLabel*>(Ctrl(p.panel, p.name));
        ASSERT_NE(label, nullptr) << p.name;
        // The pixel is taken a little inside the corner, so an edge or an empty label cannot pass
        // for the icon.
        EXPECT_EQ(label->pixmap().toImage().pixelColor(5, 5), QColor(Qt::red)) << p.panel << p.name;
    }
    // The leading colons are needed: the using directive above also brings in
    // brand_controls::Buy_button, and the bare name would be ambiguous.
    EXPECT_EQ(::Buy_button()->icon().pixmap(16, 16).toImage().pixelColor(5, 5), QColor(Qt::red));
    CVI_StopCurrentSound();  // nothing playing: nothing happens
}

TEST_F(Brand_views, BrokenMapsLeaveTheViewBlank) {
    LocalHttpServer server;
    ASSERT_TRUE(server.Listening());
    // Map pages are not loaded while the main window is hidden, so it has to be on screen before
    // any choice is made.
    if (!Panel_visible(Panels.PanelMenu)) DisplayPanel(Panels.PanelMenu);
    // The classic one-pixel GIF, cut short.
    const QByteArray gif = QByteArray::fromHex(
        "47494638396101000100800000ffffff00000021f90401000000002c00000000010001000002024401003b");
    Canned_response truncated;
    truncated.content_type = "image/gif";
    // Twenty bytes are enough to be recognised as a GIF but not to hold its picture.
    truncated.body = gif.left(20);
    Canned_response huge;
    huge.content_type = "image/gif";
    huge.body = QByteArray(20 * 1024 * 1024, 'x');
    server.Serve("/data/640x480/2xne_st.gif", truncated);
    server.Serve("/data/640x480/2xne_wc.gif", huge);
    // Sends the map requests to the loopback server. The third map type has no page there, which
    // makes it the 404 case.
    Config.Map_server = server.Url("").toString().toStdString();
    const int northeast = 1;
    struct Case {
        int map_type;  // st: truncated, wc: 20 MB, hi: 404
    } cases[] = {{0}, {1}, {2}};
    for (const Case& c : cases) {
        // The region is set first because choosing one can refill the list of map types; the
        // type's index is then used against the right list.
        Choose(Panels.PanelMaps, maps_panel::Region, northeast);
        Choose(Panels.PanelMaps, maps_panel::Map_type, c.map_type);
        // Choosing a map hides the view at once, so the old picture is not seen while the new one
        // loads.
        EXPECT_TRUE(Webmap()->isHidden()) << c.map_type;
        ASSERT_TRUE(Run_until([] { return !Webmap()->Loading(); }, 30000)) << c.map_type;
        // Lets events queued by the end of the load be handled before the view is examined.
        QApplication::processEvents();
        // The view comes back even after a failed load. It must hold neither a picture nor an
        // animation, so a broken map leaves it blank and not hidden.
        EXPECT_FALSE(Webmap()->isHidden()) << c.map_type;
        EXPECT_NE(Webmap()->Showing(), BrowserView::Shown::Image) << c.map_type;
        EXPECT_NE(Webmap()->Showing(), BrowserView::Shown::Animation) << c.map_type;
    }
}

// The buy button sits at the right of the favourites' title, clear of the
// title, the favourites list and every readout, at the desktop's font size
// and a much larger one; a label too long for the room is cut short and read
// whole in the tooltip.
TEST_F(Brand_views, BuyButtonSitsInTheFavouritesTitleClearOfTheReadouts) {
    QWidget* live = Panel_widget(Panels.PanelLive);
    QPushButton* buy = Buy_button();
    ASSERT_NE(buy, nullptr);
    auto* group = qobject_cast<QGroupBox*>(buy->parentWidget());
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->objectName(), "favorites_group");
    const QFont desktop = live->font();
    for (const int points : {desktop.pointSize(), 18}) {
        SCOPED_TRACE(points);
        QFont font = desktop;
        font.setPointSize(points);
        live->setFont(font);
        // The button lies inside the group, so its position is mapped to the live panel. Every
        // rectangle compared here must be in those coordinates.
        const QRect button(buy->mapTo(live, QPoint(0, 0)), buy->size());
        ASSERT_TRUE(group->geometry().contains(button));
        // The button must start at least 8 pixels after the end of the title, measured with the
        // font now in force.
        EXPECT_GE(buy->x(), group->fontMetrics().horizontalAdvance(group->title()) + 8);
        for (QWidget* other : live->findChildren<QWidget*>()) {
            // The button, its ancestors and its own children overlap it by nature and are passed
            // over. isVisibleTo() asks whether a widget would show with the panel, so the test
            // also works while the panel itself is hidden.
            if (other == buy || other == group || buy->isAncestorOf(other) ||
                !other->isVisibleTo(live))
                continue;
            const QRect rect(other->mapTo(live, QPoint(0, 0)), other->size());
            EXPECT_FALSE(button.intersects(rect)) << other->objectName().toStdString();
        }
    }
    // The desktop font is put back before the long label is tried, so the cut is made at the
    // ordinary size.
    live->setFont(desktop);
    Write(Data_file("brand.txt"),
          "File.version=9\nGlobal.advertisement.buybuttontext=Get the Tessaly Weather Pro "
          "edition with radar alerts today\n");
    Brand_version_applied.clear();
    ASSERT_EQ(Process_branding_data(), 0);
    // The shortened label ends in the single ellipsis character, U+2026, not in three dots.
    EXPECT_TRUE(buy->text().endsWith(QChar(0x2026))) << buy->text().toStdString();
    EXPECT_TRUE(buy->toolTip().endsWith("alerts today"));
    EXPECT_LE(buy->x() + buy->width(), group->width());
}

// The sponsor's logo opens the brand's home page; the right-hand pane's
// button loads its page again.
TEST_F(Brand_views, LogoOpensTheBrandsSiteAndThePaneReloads) {
    std::vector<std::string> opened;
    // The opener is replaced so that no real browser starts. It refers to a local variable and
    // must be taken out again before the test returns.
    Set_web_opener([&opened](const std::string& address) { opened.push_back(address); });
    auto* link = qobject_cast<QAbstractButton*>(Ctrl(Panels.PanelLogo,
                                                     brand_controls::Tessaly_link));
    ASSERT_NE(link, nullptr);
    link->click();
    Set_web_opener(nullptr);
    // Comparing whole lists checks the address and also that one click opened it just once.
    EXPECT_EQ(opened, std::vector<std::string>{Config.Brand_web_server + "/"});

    LocalHttpServer server;
    ASSERT_TRUE(server.Listening());
    Canned_response page;
    page.content_type = "text/html";
    page.body = "<p>pane</p>";
    server.Serve("/pane.html", page);
    // The address is put straight into the brand record, so no brand file is needed for this part.
    BrandData.include_toprightpane = server.Url("/pane.html").toString().toStdString();
    Load_right_pane();
    const auto loads = [&server] {
        int n = 0;
        // The comparison adds 1 for each request for the pane's page; other requests do not count.
        for (const Seen_request& r : server.Requests()) n += r.target == "/pane.html";
        return n;
    };
    // The first request must have arrived before the button is clicked, or the second could not be
    // told from it.
    ASSERT_TRUE(Run_until([&] { return loads() == 1; }, 5000));
    auto* reload = qobject_cast<QAbstractButton*>(Ctrl(Panels.PanelRlogo,
                                                       brand_controls::Refresh_rlogo));
    ASSERT_NE(reload, nullptr);
    reload->click();
    EXPECT_TRUE(Run_until([&] { return loads() == 2; }, 5000));
}
