#include "platform/qt/qt_sound_player.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QString>
#include <QUrl>
#include <filesystem>

#include "platform/qt/hold_input.h"
#include "platform/wav_info.h"

namespace mirupot {

namespace {

// How long a play waits for a file that is still loading before it gives up on this one play.
constexpr int kLoadWaitMs = 300;
// A load that has not finished after this long was lost by the sample cache (QTBUG-109167); only
// a new effect loads the file again, since setSource() with the same URL does nothing.
constexpr int kLostLoadMs = 1000;
// Past the file's own length, how long the end of playback may take to be reported.
constexpr int kEndMarginMs = 150;

bool stillLoading(const QSoundEffect& effect) {
    return effect.status() == QSoundEffect::Loading || effect.status() == QSoundEffect::Null;
}

}  // namespace

QtSoundPlayer::QtSoundPlayer() = default;

QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::preload(const std::vector<std::string>& paths) {
    if (!hasOutputDevice()) return;
    for (const auto& path : paths) {
        if (!sounds_.contains(path) && durationMs(path) > 0) load(path);
    }
}

void QtSoundPlayer::play(const std::string& path, PlayMode mode) {
    // Something running inside a synchronous wait asked for a sound: the one playing has the
    // floor, and nested waits would stack up.
    if (waiting_) return;
    stopCurrent();

    const int length = durationMs(path);
    if (length <= 0 || !hasOutputDevice()) return;
    QSoundEffect* effect = readyEffect(path);
    if (effect == nullptr) return;

    effect->play();
    if (!effect->isPlaying()) return;
    current_ = effect;
    if (mode == PlayMode::Sync) waitForEnd(*effect, length);
}

bool QtSoundPlayer::hasOutputDevice() {
    return !QMediaDevices::audioOutputs().isEmpty();
}

int QtSoundPlayer::durationMs(const std::string& path) {
    if (const auto known = durations_.find(path); known != durations_.end()) return known->second;
    const auto info = readWavInfo(std::filesystem::path(path));
    if (!info || info->durationMs() <= 0) return 0;  // asked again next time: it may yet appear
    return durations_[path] = info->durationMs();
}

QtSoundPlayer::Sound& QtSoundPlayer::load(const std::string& path) {
    Sound& sound = sounds_[path];
    if (sound.effect != nullptr) {
        if (sound.effect == current_) current_ = nullptr;
        sound.effect->deleteLater();
    }
    sound.effect = new QSoundEffect(&owner_);
    sound.effect->setSource(QUrl::fromLocalFile(QString::fromUtf8(path)));
    sound.sinceLoad.start();
    return sound;
}

QSoundEffect* QtSoundPlayer::readyEffect(const std::string& path) {
    const auto found = sounds_.find(path);
    Sound* sound = found == sounds_.end() ? nullptr : &found->second;
    if (sound == nullptr) {
        sound = &load(path);
    } else if (sound->effect->status() == QSoundEffect::Error ||
               (stillLoading(*sound->effect) && sound->sinceLoad.elapsed() > kLostLoadMs)) {
        // After an error play() silently resets the effect and plays nothing; start afresh.
        sound = &load(path);
    }

    QSoundEffect& effect = *sound->effect;
    if (stillLoading(effect)) {
        waiting_ = true;
        waitHoldingInput([&effect] { return !stillLoading(effect); }, kLoadWaitMs);
        waiting_ = false;
    }
    return effect.status() == QSoundEffect::Ready ? &effect : nullptr;
}

void QtSoundPlayer::waitForEnd(QSoundEffect& effect, int durationMs) {
    // Polled rather than signalled: a decode error stops playback without playingChanged, and the
    // end may be reported early, late or not at all. An end reported before the file's length
    // is still waited out, so the game keeps the pace of its sounds whatever the audio stack does.
    QElapsedTimer clock;
    clock.start();
    waiting_ = true;
    waitHoldingInput(
        [&] {
            return effect.status() == QSoundEffect::Error ||
                   (!effect.isPlaying() && clock.elapsed() >= durationMs);
        },
        durationMs + kEndMarginMs);
    waiting_ = false;
    // Left playing if the end was not reported: the stack may still be draining its buffer, and
    // the next play stops it anyway.
}

void QtSoundPlayer::stopCurrent() {
    if (current_ == nullptr) return;
    if (current_->isPlaying()) current_->stop();
    current_ = nullptr;
}

}  // namespace mirupot
