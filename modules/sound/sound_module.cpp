// The program's sound player, kept in a module of its own: the audio
// libraries it needs (Qt Multimedia, the sound server's client, the codecs)
// are mapped into the program only when the first sound plays, which many
// users never hear. Called on the main thread only.
#include <QSoundEffect>
#include <QString>
#include <QUrl>

namespace {

QSoundEffect* Effect() {
    static QSoundEffect* effect = new QSoundEffect;  // lives for the whole run
    return effect;
}

}  // namespace

extern "C" {

// Starts playing the wave file at `path` (UTF-8) and returns 1; returns 0,
// starting nothing, while an earlier sound still plays. A file that cannot be
// played, or no audio device, is silence, not an error.
__attribute__((visibility("default"))) int nimbrel_sound_play(const char* path) {
    QSoundEffect* effect = Effect();
    if (effect->isPlaying()) return 0;
    effect->setSource(QUrl::fromLocalFile(QString::fromUtf8(path)));
    effect->play();
    return 1;
}

// Stops the sound that plays, if any.
__attribute__((visibility("default"))) void nimbrel_sound_stop() { Effect()->stop(); }

}  // extern "C"
