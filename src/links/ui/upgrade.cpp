/*
 * Runs the version check and the about panel that shows its result. Opening the panel asks the
 * shell for the latest version; Process_upgrade reads the downloaded file into Version_check and
 * reports it in the open panel, or through the status strip's indicator when the panel is closed.
 * A click on the indicator opens the panel, whose upgrade command opens the download page and ends
 * the program. Version_check carries the version and the page address from the reading to that
 * later click.
 */
#include <QAbstractButton>
#include <QEvent>
#include <QFile>
#include <QIcon>
#include <QMetaObject>
#include <QStyle>
#include <QToolButton>
#include <QWidget>

#include "base/data_dirs.h"
#include "base/fixed_format.h"
#include "base/shell.h"
#include "brand/brand_record.h"
#include "links/ui/about_controls.h"
#include "links/ui/links.h"
#include "links/version_address.h"
#include "links/version_file.h"
#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/panel_handles.h"
#include "platform/panels.h"

Version_check_state Version_check;

namespace {

// Does nothing while the panel is closed, so callers need no check of their own. Two decimals are
// shown: 1.5 appears as "1.50".
void Show_latest_in_about() {
    if (Panels.PanelAbout > 0)
        SetCtrlVal(Panels.PanelAbout, about_panel::Last_version, Fixed_text(Version_check.Latest,
                                                                            2));
}

void Show_indicator(bool shown) {
    Set_ctrl_visible(Panels.PanelStatus, status_panel_upgrade::Indicator, shown);
}

// Queued so that the click handler returns before the panel holding its button is discarded; with
// the panel as context, the call is dropped if the panel goes first.
void Close_about_later(QWidget* panel) {
    QMetaObject::invokeMethod(panel, [] { Close_about(Panels.PanelAbout, about_panel::Close); },
                              Qt::QueuedConnection);
}

void Connect_about_panel(int panel) {
    QWidget* w = Panel_widget(panel);
    if (!w) return;
    Close_box_runs(panel, [] { Close_about(Panels.PanelAbout, about_panel::Close); });
    if (auto* close = qobject_cast<QAbstractButton*>(Ctrl(panel, about_panel::Close)))
        QObject::connect(close, &QAbstractButton::clicked, w, [w] { Close_about_later(w); });
    if (auto* upgrade = qobject_cast<QAbstractButton*>(Ctrl(panel, about_panel::Upgrade)))
        QObject::connect(upgrade, &QAbstractButton::clicked, w, [panel] {
            // Queued for the same reason as the close button: Upgrade_callback discards this panel
            // and then ends the program.
            QMetaObject::invokeMethod(
                Panel_widget(panel), [panel] { Upgrade_callback(panel, about_panel::Upgrade); },
                Qt::QueuedConnection);
        });
}

}  // namespace

std::string Url_update() {
    // The brand's own address wins when it is set, and the default is only the fallback.
    return BrandData.url_update.empty() ? Default_update_address() : BrandData.url_update.str();
}

void Connect_upgrade_indicator() {
    auto* indicator = qobject_cast<QToolButton*>(Ctrl(Panels.PanelStatus,
                                                      status_panel_upgrade::Indicator));
    if (!indicator) return;
    // The desktop theme's update icon is preferred; a theme without one gets the style's up arrow.
    indicator->setIcon(QIcon::fromTheme(QStringLiteral("software-update-available"),
                                        indicator->style()->standardIcon(QStyle::SP_ArrowUp)));
    indicator->setVisible(false);
    QObject::connect(indicator, &QToolButton::clicked, indicator,
                     [] { Upgrade_panel(Panels.PanelStatus, status_panel_upgrade::Indicator); });
}

void Process_upgrade() {
    QFile file(QString::fromStdString(Feed_file("upgrade.txt")));
    if (!file.open(QIODevice::ReadOnly)) return;
    // Only the first line is used, and at most 199 bytes of it, so 4096 bytes are ample.
    const QByteArray text = file.read(4096);
    const Version_file read =
        Read_version_file(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    // Up to this point Version_check is untouched, so an unreadable or empty file keeps the
    // earlier result.
    if (!read.has_line) return;
    Version_check.Latest = read.latest;
    // The comparison is strict: with 1.00 known, 1.10 shows the indicator and 1.00 does not. An
    // older version does not hide an indicator already on show; that is left to Upgrade_callback.
    if (Panels.PanelAbout < 1 && Newer_version(Version_check.Latest, Version_check.Last_version))
        Show_indicator(true);
    Show_latest_in_about();
    Version_check.Latest_url = read.url;
}

void About_menu() { About_menu_callback(); }

void About_menu_callback() {
    // Loading, connecting and checking happen only when the panel is closed; an open one is just
    // displayed again, without a new check.
    if (Panels.PanelAbout < 1) {
        Panels.PanelAbout = LoadPanel(0, QStringLiteral("about"));
        if (Panels.PanelAbout < 1) {
            // A failed load is stored as 0, so the next menu command tries again.
            Panels.PanelAbout = 0;
            return;
        }
        Connect_about_panel(Panels.PanelAbout);
        // The handle is already set here, so a version file processed from now on reports into the
        // panel rather than through the indicator.
        Shell().Get_latest_version();
        // Fills the field with the version held now, which is 0.00 until a version file has been
        // read.
        Show_latest_in_about();
    }
    DisplayPanel(Panels.PanelAbout);
}

int Upgrade_panel(int, const char*) {
    About_menu_callback();
    return 0;
}

int Close_about(int, const char*) {
    Panels.PanelAbout = DiscardPanel(Panels.PanelAbout);
    return 0;
}

int Upgrade_callback(int, const char*) {
    Show_indicator(false);
    // The page is opened while the program is still running; quitting comes last, after the panel
    // is gone.
    Open_web_address(Version_check.Latest_url.str());
    Show_latest_in_about();
    Panels.PanelAbout = DiscardPanel(Panels.PanelAbout);
    Shell().Quit_program();
    return 0;
}
