#include "platform/desktop.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QLibrary>
#include <QProcess>
#include <QUrl>
#include <memory>

#include "base/web_address.h"

namespace {

std::function<void(const std::string&)>& Web_opener() {
    static std::function<void(const std::string&)> opener;
    return opener;
}

// The sound player module's two calls; both null when it cannot be loaded.
struct Sound_module {
    int (*play)(const char* path) = nullptr;
    void (*stop)() = nullptr;
};


bool& Sound_asked_for() {
    static bool asked = false;
    return asked;
}

// Loaded at the first sound, once; a module that cannot be loaded means
// silence for the run.
const Sound_module& Sound() {
    Sound_asked_for() = true;
    static const Sound_module module = [] {
        Sound_module m;
        for (const std::string& path : Program_module_paths("libnimbrel_sound.so")) {
            QLibrary library(QString::fromStdString(path));
            if (!library.load()) continue;
            m.play = reinterpret_cast<int (*)(const char*)>(library.resolve("nimbrel_sound_play"));
            m.stop = reinterpret_cast<void (*)()>(library.resolve("nimbrel_sound_stop"));
            if (m.play && m.stop) return m;
            m = Sound_module{};
        }
        return m;
    }();
    return module;
}

}  // namespace

void Set_web_opener(std::function<void(const std::string&)> opener) {
    Web_opener() = std::move(opener);
}

bool Open_web_address(const std::string& address) {
    if (!Is_web_address(address)) return false;
    if (Web_opener()) {
        Web_opener()(address);
        return true;
    }
    return QDesktopServices::openUrl(QUrl(QString::fromLatin1(address.c_str()), QUrl::TolerantMode));
}

bool LaunchExecutable(const std::string& program, const std::vector<std::string>& arguments) {
    if (program.empty()) return false;
    QStringList args;
    for (const auto& a : arguments) args << QString::fromLocal8Bit(a.c_str());
    return QProcess::startDetached(QString::fromLocal8Bit(program.c_str()), args);
}

bool CVI_PlaySound(const std::string& wave_file) {
    const Sound_module& sound = Sound();
    if (!sound.play) return true;  // no player: silence, as without an audio device
    return sound.play(QString::fromLocal8Bit(wave_file.c_str()).toUtf8().constData()) != 0;
}

void CVI_StopCurrentSound() {
    // Nothing plays before the first sound: the player stays unloaded.
    if (!Sound_asked_for()) return;
    if (Sound().stop) Sound().stop();
}

std::vector<std::string> Program_module_paths(const char* file_name) {
    const QString name = QString::fromLatin1(file_name);
    const QString beside = QCoreApplication::applicationDirPath();
    QStringList paths{QDir(beside).filePath(name),
                      QDir::cleanPath(beside + QStringLiteral("/../" NIMBREL_LIBDIR "/nimbrel/") + name)};
    const QString program_dir = qEnvironmentVariable("NIMBREL_PROGRAM_DIR");
    if (!program_dir.isEmpty()) paths << QDir(program_dir).filePath(name);
    std::vector<std::string> out;
    for (const QString& p : paths) out.push_back(p.toStdString());
    return out;
}
