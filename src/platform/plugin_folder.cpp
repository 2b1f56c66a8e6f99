#include "platform/plugin_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStringList>

namespace {

struct Kept_kind {
    const char* kind;
    QStringList files;  // the only plugins of that kind the program may load
};

const Kept_kind& Images() {
    static const Kept_kind k{"imageformats", {"libqgif.so", "libqico.so", "libqjpeg.so"}};
    return k;
}
const Kept_kind& Network_state() {
    static const Kept_kind k{"networkinformation", {"libqnetworkmanager.so"}};
    return k;
}

const Kept_kind& Sql_drivers() {
    static const Kept_kind k{"sqldrivers", {"libqsqlite.so"}};
    return k;
}

// Kinds left out: nothing of them is ever loaded.
bool Left_out(const QString& kind) { return kind == QLatin1String("designer"); }

// A folder of links to some of the plugins in `from`.
bool Make_kept(const QDir& root, const QDir& from, const Kept_kind& kept) {
    const QString kind = QString::fromLatin1(kept.kind);
    if (!root.mkdir(kind)) return false;
    const QDir to(root.filePath(kind));
    for (const QString& file : kept.files)
        if (QFileInfo::exists(from.filePath(file)) && !QFile::link(from.filePath(file), to.filePath(file)))
            return false;
    return true;
}

const Kept_kind* Kept_for(const QString& kind) {
    for (const Kept_kind* kept : {&Images(), &Network_state(), &Sql_drivers()})
        if (kind == QLatin1String(kept->kind)) return kept;
    return nullptr;
}

bool Make_mirror(const QDir& root, const QDir& qt_plugins) {
    for (const QString& kind : qt_plugins.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (Left_out(kind)) continue;
        const Kept_kind* kept = Kept_for(kind);
        const bool made = kept ? Make_kept(root, QDir(qt_plugins.filePath(kind)), *kept)
                               : QFile::link(qt_plugins.filePath(kind), root.filePath(kind));
        if (!made) return false;
    }
    return true;
}

}  // namespace

bool Use_own_plugin_folder(const QString& data_dir) {
    const QDir qt_plugins(QLibraryInfo::path(QLibraryInfo::PluginsPath));
    if (!qt_plugins.exists()) return false;
    // Made anew at every start, so that it follows the Qt installed now. Its
    // links are removed, never followed.
    QDir root(QDir(data_dir).filePath(QStringLiteral("plugins")));
    if (root.exists() && !root.removeRecursively()) return false;
    if (!QDir().mkpath(root.path()) || !Make_mirror(root, qt_plugins)) {
        root.removeRecursively();
        return false;
    }
    QCoreApplication::setLibraryPaths({root.path()});
    return true;
}
