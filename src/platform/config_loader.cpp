/*
 * Gives each entry of the configuration table its value: a non-empty environment variable first,
 * then the key in the settings file, then the entry's fallback.
 */
#include "platform/config_loader.h"

#include <QDir>
#include <QSettings>
#include <cstdlib>

#include "base/config.h"

void Load_configuration(const QString& program_dir) {
    QSettings conf(QDir(program_dir).filePath("nimbrel.conf"), QSettings::IniFormat);
    int count = 0;
    const Config_entry* entries = Config_entries(&count);
    for (int i = 0; i < count; ++i) {
        const Config_entry& e = entries[i];
        const char* env = std::getenv(e.env);
        if (env && *env) {
            *e.value = env;
            continue;
        }
        // A key left empty in the file counts as absent and takes the fallback.
        const QString v = conf.value(QString::fromLatin1(e.key)).toString();
        *e.value = v.isEmpty() ? std::string(e.fallback) : v.toStdString();
    }
}
