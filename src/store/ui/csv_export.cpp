/*
 * Runs the CSV export around one shared state, Csv_export. Loading the panel restores its controls
 * and then copies the interval and folder into that state; closing it copies them again, saves the
 * panel and discards it. Create_csv_file works from the copied fields, so it needs no loaded
 * panel. A handle below 1 means that no panel is loaded.
 */
#include "store/ui/csv_export.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QEvent>
#include <QFile>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QWidget>

#include "base/data_dirs.h"
#include "base/popups.h"
#include "feed/records.h"
#include "platform/controls.h"
#include "platform/panels.h"
#include "store/csv_row.h"
#include "store/settings_index.h"
#include "store/ui/csv_controls.h"
#include "store/ui/saved_panels.h"

Csv_export_state Csv_export;

namespace {

// Hands out a reference so that Set_file_opener can assign through it. An empty function means the
// desktop opens the file.
std::function<void(const std::string&)>& File_opener() {
    static std::function<void(const std::string&)> opener;
    return opener;
}

void Open_in_desktop(const std::string& path) {
    if (File_opener()) return File_opener()(path);
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

// Closing runs from the event loop, never inside the click or close event of
// the window it discards.
void Close_later(QWidget* panel) {
    // The panel is the context object of the queued call, so Qt drops the call if the panel is
    // destroyed before the event loop reaches it.
    QMetaObject::invokeMethod(panel, [] { Close_csv_callback(); }, Qt::QueuedConnection);
}

// The window's own close box acts as its Close button.
class Close_box : public QObject {
public:
    using QObject::QObject;
    // Swallows the close event and leaves the window open until the queued close has read and
    // saved its controls. The comparison with the current handle lets events of other widgets
    // through.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* panel = qobject_cast<QWidget*>(watched);
        if (event->type() != QEvent::Close || !panel || panel != Panel_widget(Csv_export.PanelCsv))
            return false;
        event->ignore();
        Close_later(panel);
        return true;
    }
};

template <typename Handler>
void Connect_button(const char* name, Handler handler) {
    if (auto* button = qobject_cast<QAbstractButton*>(Ctrl(Csv_export.PanelCsv, name)))
        QObject::connect(button, &QAbstractButton::clicked, button, handler);
}

void Connect_csv_panel() {
    QWidget* w = Panel_widget(Csv_export.PanelCsv);
    if (!w) return;
    // The filter is a child of the panel and is deleted with it.
    w->installEventFilter(new Close_box(w));
    Connect_button(csv_panel::Browse, [] { Browse_createcsv(); });
    Connect_button(csv_panel::Open_file, [] { Open_file(); });
    Connect_button(csv_panel::Help, [] { Csv_help(); });
    Connect_button(csv_panel::Close, [w] { Close_later(w); });
}

// The column numbers describe what Csv_row writes, so the two must change together.
constexpr const char* Readme_text =
    "data.csv holds one line: the latest readings of the station shown on the\n"
    "live view, as 41 comma-separated values. It is rewritten whole at the\n"
    "chosen interval; values that are not measured are -999. Readings use the\n"
    "units chosen in Units, with '.' for decimals.\n"
    "\n"
    " 1     format version (1.01)\n"
    " 2-4   observation date: year, month, day (local time)\n"
    " 5-7   observation time: hour, minute, second (local time)\n"
    " 8     wind speed\n"
    " 9     wind gust\n"
    "10     wind direction in degrees (0 = north)\n"
    "12     humidity (%)\n"
    "14     temperature\n"
    "15     barometer\n"
    "18     rain rate\n"
    "19     current conditions number (1-19)\n"
    "29     wind chill (-999 when the heat index applies)\n"
    "31     heat index (-999 when the wind chill applies)\n"
    "32     dew point\n"
    "others -999\n";

}  // namespace

void Set_file_opener(std::function<void(const std::string&)> opener) {
    File_opener() = std::move(opener);
}

void Csv_menu() {
    Csv_menu_callback();
    DisplayPanel(Csv_export.PanelCsv);
}

int Csv_menu_callback() {
    // A loaded panel is left alone, so edits not yet taken over stay in its fields.
    if (Csv_export.PanelCsv >= 1) return 0;
    Csv_export.PanelCsv = LoadPanel(0, QStringLiteral("csv"));
    if (Csv_export.PanelCsv < 1) return Csv_export.PanelCsv;
    Connect_csv_panel();
    // The restore must come before Get_csv_settings, which reads the controls; the other way round
    // the state would hold the form's initial values.
    const int result = Recall_panel(Csv_export.PanelCsv, Index_csv);
    Get_csv_settings();
    return result;
}

void Discard_csv_panel() { Csv_export.PanelCsv = DiscardPanel(Csv_export.PanelCsv); }

void Get_csv_settings() {
    if (Csv_export.PanelCsv < 1) return;
    Csv_export.Csv_file_timer = GetCtrlInt(Csv_export.PanelCsv, csv_panel::Interval);
    std::string folder = GetCtrlString(Csv_export.PanelCsv, csv_panel::Directory);
    if (folder.empty()) {
        folder = Dirs.Directory_csv.str();
        SetCtrlVal(Csv_export.PanelCsv, csv_panel::Directory, folder);
    }
    Csv_export.Create_csv_pathname = Csv_pathname(folder);
}

int Close_csv_callback() {
    if (Csv_export.PanelCsv < 1) return 0;
    // Reading and saving both need the controls, so the discard comes last. Once the program is
    // quitting Save_panel writes nothing, but the state is still updated.
    Get_csv_settings();
    Save_panel(Csv_export.PanelCsv, Index_csv);
    Discard_csv_panel();
    return 0;
}

int Browse_createcsv() {
    const std::string folder =
        DirSelectPopup("Save text file to (file path directory)", Dirs.Directory_csv.str());
    // An empty folder leaves path and field as they were. A chosen one takes effect at once,
    // without waiting for the panel to close.
    if (folder.empty()) return 0;
    Csv_export.Create_csv_pathname = Csv_pathname(folder);
    SetCtrlVal(Csv_export.PanelCsv, csv_panel::Directory, folder);
    return 0;
}

int Open_file() {
    // Uses the stored path: a folder typed into the field counts only after Get_csv_settings has
    // run.
    if (!Csv_export.Create_csv_pathname.empty()) Open_in_desktop(Csv_export.Create_csv_pathname.str());
    return 0;
}

int Csv_help() {
    const std::string readme = Join_path(Dirs.Directory_csv.str(), "readme.txt");
    // An existing readme is kept, so a changed Readme_text does not reach folders that already
    // have one.
    if (!QFile::exists(QString::fromStdString(readme))) Write_whole_file(readme, Readme_text);
    Open_in_desktop(readme);
    return 0;
}

void Create_csv_file() {
    if (!Csv_due(Csv_export.Csv_file_timer, Clock.Minute)) return;
    // This must precede the use of Live_station_no as an index into MesoData below.
    if (!Live_row_valid(Conditions)) return;
    Write_whole_file(Csv_export.Create_csv_pathname.str(),
                     Csv_row(Conditions.MesoData[Conditions.Live_station_no], Conditions.Ciconno, Conditions.Live_feels_like.kind));
}
