#include "platform/icon_files.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QString>

namespace {

struct Read_icon {
    QIcon icon;
    QDateTime modified;
    qint64 size = -1;
};

// Few distinct files are ever shown (advisory, alarm and alert pictures).
QHash<QString, Read_icon>& Read_icons() {
    static QHash<QString, Read_icon> icons;
    return icons;
}

}  // namespace

QIcon Icon_from_file(const std::string& path) {
    const QString name = QString::fromLocal8Bit(path.c_str());
    const QFileInfo info(name);
    if (!info.isFile()) {
        Read_icons().remove(name);
        return QIcon();
    }
    Read_icon& kept = Read_icons()[name];
    if (kept.icon.isNull() || kept.modified != info.lastModified() || kept.size != info.size()) {
        kept.icon = QIcon(name);
        kept.modified = info.lastModified();
        kept.size = info.size();
    }
    return kept.icon;
}
