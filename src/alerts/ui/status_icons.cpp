#include "alerts/ui/status_icons.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QString>

#include "base/data_dirs.h"
#include "platform/controls.h"
#include "platform/panel_handles.h"
#include "platform/panels.h"

void Show_status_icon(const char* name, const char* icon_file) {
    auto* label = qobject_cast<QLabel*>(Ctrl(PanelStatus, name));
    if (!label) return;
    const std::string path = Join_path(Join_path(Directory_name.str(), "icons"), icon_file);
    const QIcon icon(QString::fromLocal8Bit(path.c_str()));
    label->setPixmap(icon.isNull() ? QPixmap() : icon.pixmap(label->size()));
    label->setProperty("icon_file", QString::fromLatin1(icon_file));
}

bool Main_window_shown() { return Panel_visible(PanelMenu); }
