// The brand's browser views (banner, logo, right-hand logo, brand icon), the
// web image view, their progress and the brand icon's pictures.
#include <QAbstractButton>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QSaveFile>
#include <QTimer>

#include "base/config.h"
#include "base/data_dirs.h"
#include "brand/brand_record.h"
#include "brand/progress.h"
#include "brand/ui/brand.h"
#include "brand/ui/brand_controls.h"
#include "platform/browser_view.h"
#include "platform/controls.h"
#include "platform/panel_handles.h"
#include "platform/panels.h"

namespace {

BrowserView* Browser(int panel) {
    return qobject_cast<BrowserView*>(Ctrl(panel, brand_controls::Browser));
}

void Navigate(int panel, const char* address) {
    if (BrowserView* b = Browser(panel)) b->Navigate(address);
}

bool Window_shown() { return Panel_visible(Panels.PanelMenu); }

void Set_indicator(int panel, double fraction) {
    if (auto* bar = qobject_cast<QProgressBar*>(Ctrl(panel, brand_controls::Progress)))
        bar->setValue(static_cast<int>(fraction * bar->maximum() + 0.5));
}

Progress_outcome Report(int slot, long progress, long progress_max) {
    const Progress_outcome out = Report_progress(Load_progress, slot, progress, progress_max);
    Set_indicator(Panels.PanelStatus, out.overall);
    return out;
}

std::string Icon_file() {
    return Join_path(Join_path(Dirs.Data_dir.str(), "icons"), "icon.bmp");
}

// The eight places that show the brand icon: three on the live panel (its
// picture, the forecast's and the buy button's), two on the radar view, one
// each on the advisory views and the maps view; a panel without one is
// skipped.
void Update_brandicon_bitmap(const QPixmap& picture) {
    using namespace brand_controls;
    const struct {
        int panel;
        const char* name;
    } places[] = {{Panels.PanelLive, Brand_icon},    {Panels.PanelLive, Brand_icon_forecast},
                  {Panels.PanelRadar, Brand_icon},   {Panels.PanelRadar, Brand_icon_left},
                  {Panels.PanelWarning, Brand_icon}, {Panels.PanelMaps, Brand_icon},
                  {Panels.PanelAlert, Brand_icon}};
    for (const auto& p : places)
        if (auto* label = qobject_cast<QLabel*>(Ctrl(p.panel, p.name))) label->setPixmap(picture);
    if (auto* buy = qobject_cast<QAbstractButton*>(Ctrl(Panels.PanelLive, Buy_button))) {
        buy->setIcon(QIcon(picture));
        Place_buy_button();
    }
}

// Written to a temporary name and renamed, so a reader never meets half a file.
bool Save_brandicon(const QPixmap& picture) {
    const QString path = QString::fromStdString(Icon_file());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (!picture.toImage().save(&file, "BMP")) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace

void Update_header_webpages() {
    Navigate(Panels.PanelBanner, BrandData.include_topad.c_str());
    Navigate(Panels.PanelLogo, BrandData.include_topleftlogo.c_str());
    Navigate(Panels.PanelRlogo, BrandData.include_toprightpane.c_str());
}

void Load_right_pane() { Navigate(Panels.PanelRlogo, BrandData.include_toprightpane.c_str()); }

void Update_brandicon() { Navigate(Panels.PanelBrandicon, BrandData.ico_linkicon.c_str()); }

void Update_banner() {
    if (!Window_shown()) return;
    Navigate(Panels.PanelBanner, Server_address(Config.Brand_store_server,
                                                "Nimbrel/banner.html").c_str());
}

void Update_logo() {
    if (!Window_shown()) return;
    Navigate(Panels.PanelLogo, BrandData.include_topleftlogo.c_str());
    Navigate(Panels.PanelRlogo, BrandData.include_toprightpane.c_str());
}

void Refresh_logo() {
    if (BrowserView* b = Browser(Panels.PanelRlogo)) b->Refresh();
}

int Refresh_rlogo() {
    Refresh_logo();
    return 0;
}

int Get_brandicon_data() {
    BrowserView* view = Browser(Panels.PanelBrandicon);
    // Only a page that loaded and is on screen is taken: a hidden or failed
    // view would replace the kept icon with an empty picture.
    if (!view || !view->isVisible() || view->Showing() == BrowserView::Shown::Nothing) return 0;
    const QPixmap picture = view->grab();
    if (picture.isNull()) return 0;
    Update_brandicon_bitmap(picture);
    Save_brandicon(picture);
    return 0;
}

int Load_brandicon_data() {
    QPixmap picture;
    if (picture.load(QString::fromStdString(Icon_file()), "BMP")) Update_brandicon_bitmap(picture);
    return 0;
}

void Update_web_image(int refresh, const std::string& address) {
    BrowserView* view = Browser(Panels.PanelWebmap);
    if (!view) return;
    if (refresh)
        view->Refresh();
    else
        view->Navigate(address.c_str());
}

void ProgressChange(long progress, long progress_max) {
    const Progress_outcome out = Report(Slot_webmap, progress, progress_max);
    if (out.own_changed) Set_indicator(Panels.PanelWebmap, out.own);
    if (out.show_browser) Set_ctrl_visible(Panels.PanelWebmap, brand_controls::Browser, true);
}

void BannerChange(long progress, long progress_max) { Report(Slot_banner, progress, progress_max); }
void LogoChange(long progress, long progress_max) { Report(Slot_logo, progress, progress_max); }
void RlogoChange(long progress, long progress_max) { Report(Slot_rlogo, progress, progress_max); }

void BrandiconChange(long progress, long progress_max) {
    Report(Slot_brandicon, progress, progress_max);
    // The end of a load: take the icon once the page is painted.
    if (progress == 0 && progress_max == 0) QTimer::singleShot(0, [] { Get_brandicon_data(); });
}
