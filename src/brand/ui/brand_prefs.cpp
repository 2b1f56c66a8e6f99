// Brand preferences on screen: defaults, "brand.txt" applied, the display
// name in the window title and about item, and the buy button.
#include <QAction>
#include <QEvent>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QWidget>
#include <algorithm>

#include "base/config.h"
#include "base/data_dirs.h"
#include "brand/brand_parse.h"
#include "brand/brand_record.h"
#include "brand/ui/brand.h"
#include "brand/ui/brand_controls.h"
#include "feed/records.h"
#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/panel_handles.h"
#include "platform/panels.h"

namespace {

// A brand file holds a few dozen lines; of a larger file only this much is
// read, so that a damaged download cannot hold up the window.
constexpr qint64 Brand_file_limit = 1024 * 1024;

void Show_title() {
    QWidget* main = Panel_widget(Panels.PanelMenu);
    if (!main) return;
    const QString name = From_bytes(BrandData.application_title.view());
    main->setWindowTitle(name);
    if (auto* about = main->findChild<QAction*>(QStringLiteral("action_about")))
        about->setText(QStringLiteral("About ") + name);
}

// The favourites' title takes more or less room when the desktop's font
// changes; the buy button beside it follows.
class Title_row_watch : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            Place_buy_button();
        return false;
    }
};

void Show_buy_button(const Brand_parse_outcome& outcome) {
    auto* button = qobject_cast<QPushButton*>(Ctrl(Panels.PanelLive, brand_controls::Buy_button));
    if (!button) return;
    if (!button->property("connected").toBool()) {
        button->setProperty("connected", true);
        QObject::connect(button, &QPushButton::clicked,
                         [] { Open_web_address(BrandData.buy_button_url.str()); });
        if (QWidget* group = button->parentWidget())
            group->installEventFilter(new Title_row_watch(button));
    }
    button->setProperty("label", From_bytes(outcome.buy_button_label));
    button->setToolTip(From_bytes(outcome.buy_button_label));
    button->setVisible(outcome.buy_button_shown);
    Place_buy_button();
}

void Show_credits() {
    SetCtrlVal(Panels.PanelLive, brand_controls::Credits, "Data: " + Config.Service_site_name);
}

}  // namespace

void Initialize_brand_links() {
    Apply_brand_defaults(BrandData, Config.Feed_server, Config.Brand_store_server,
                         Config.Brand_web_server);
    Set_ctrl_visible(Panels.PanelLive, brand_controls::Buy_button, false);
    Show_credits();
    Load_brandicon_data();
}

void Place_buy_button() {
    auto* button = qobject_cast<QPushButton*>(Ctrl(Panels.PanelLive, brand_controls::Buy_button));
    QWidget* group = button ? button->parentWidget() : nullptr;
    auto* box = qobject_cast<QGroupBox*>(group);
    if (!box) return;
    constexpr int margin = 8;
    const int title_end =
        margin + box->fontMetrics().horizontalAdvance(box->title()) + margin + margin;
    const int room = std::max(0, box->width() - margin - title_end);
    const QString label = button->property("label").toString();
    button->setText(label);
    // What the button needs besides its text: its frame, margins and icon.
    const int chrome = button->sizeHint().width() - button->fontMetrics().horizontalAdvance(label);
    if (button->sizeHint().width() > room)
        button->setText(button->fontMetrics().elidedText(label, Qt::ElideRight,
                                                         std::max(0, room - chrome)));
    const QSize hint = button->sizeHint();
    const int width = std::min(room, hint.width());
    const int height = std::min(22, hint.height());
    button->setGeometry(box->width() - margin - width, 0, width, height);
}

namespace {

Brand_location Home_location(const std::string& feed_server) {
    return Brand_location{Shown_location.City.view(), Shown_location.State.view(), Shown_location.International.view(), feed_server};
}

}  // namespace

void Show_home_in_right_pane() {
    const std::string feed = Config.Feed_server;
    if (Fill_right_pane(BrandData, Home_location(feed))) Load_right_pane();
}

int Process_branding_data() {
    QFile file(QString::fromStdString(Join_path(Dirs.Directory_data.str(), "brand.txt")));
    if (!file.open(QIODevice::ReadOnly)) {
        Update_header_webpages();
        Update_colors();
        return 0;
    }
    const QByteArray content = file.read(Brand_file_limit);
    file.close();
    const std::string feed = Config.Feed_server;
    const Brand_parse_outcome outcome = Parse_brand_text(
        std::string_view(content.constData(), static_cast<std::size_t>(content.size())), BrandData,
        Brand_version_applied, Home_location(feed));
    if (outcome.title_read) Show_title();
    if (outcome.buy_button_read) Show_buy_button(outcome);
    if (outcome.brandicon_read) Update_brandicon();
    Update_colors();
    if (!outcome.stopped_at_version) Update_header_webpages();
    return 0;
}

// Before the brand links are prepared, the values they start from.
std::string Display_name() {
    return BrandData.application_title.empty() ? std::string("Nimbrel")
                                               : BrandData.application_title.str();
}
std::string Brand_url_base() {
    return BrandData.url_base.empty() ? Server_address(Config.Feed_server, "")
                                      : BrandData.url_base.str();
}
