#include "platform/desktop.h"

#include <QDesktopServices>
#include <QProcess>
#include <QSoundEffect>
#include <QUrl>
#include <memory>

#include "base/web_address.h"

namespace {

std::function<void(const std::string&)>& Web_opener() {
    static std::function<void(const std::string&)> opener;
    return opener;
}

QSoundEffect* Sound() {
    static QSoundEffect* effect = new QSoundEffect;  // lives for the whole run
    return effect;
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
    QSoundEffect* effect = Sound();
    if (effect->isPlaying()) return false;
    effect->setSource(QUrl::fromLocalFile(QString::fromLocal8Bit(wave_file.c_str())));
    effect->play();
    return true;
}

void CVI_StopCurrentSound() { Sound()->stop(); }
