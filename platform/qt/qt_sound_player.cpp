#include "platform/qt/qt_sound_player.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>
#include <filesystem>

#include "platform/qt/hold_input.h"
#include "platform/qt/latency_hold.h"
#include "platform/qt/sink_playback.h"

namespace mirupot {

namespace {

// The playback gives up on its own; this only bounds the wait should its ticks be late.
constexpr int kWaitBoundMarginMs = 100;

}  // namespace

QtSoundPlayer::QtSoundPlayer() = default;

QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::preload(const std::vector<std::string>& paths) {
    if (!hasOutputDevice()) return;
    holdDefaultDevice();
    for (const auto& path : paths) sound(path);
}

void QtSoundPlayer::play(const std::string& path, PlayMode mode) {
    // Something running inside a synchronous wait asked for a sound: the one playing has the
    // floor, and nested waits would stack up.
    if (waiting_) return;
    current_.reset();

    if (!hasOutputDevice()) return;
    const DecodedSound* decoded = sound(path);
    if (decoded == nullptr) return;
    auto playback = std::make_unique<SinkPlayback>(sinkFor(*decoded), *decoded);
    if (!playback->started()) return;
    current_ = std::move(playback);
    if (mode == PlayMode::Sync) waitForEnd(*current_, decoded->durationMs());
}

bool QtSoundPlayer::hasOutputDevice() {
    return !QMediaDevices::audioOutputs().isEmpty();
}

const DecodedSound* QtSoundPlayer::sound(const std::string& path) {
    if (const auto known = sounds_.find(path); known != sounds_.end()) return &known->second;
    auto decoded = decodeSound(std::filesystem::path(path));
    if (!decoded) return nullptr;  // tried again next time: the file may yet appear
    return &sounds_.emplace(path, std::move(*decoded)).first->second;
}

QAudioDevice QtSoundPlayer::holdDefaultDevice() {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (holds_.count(device.id()) == 0) holds_[device.id()] = holdLowLatency(device, &owner_);
    return device;
}

QAudioSink& QtSoundPlayer::sinkFor(const DecodedSound& sound) {
    const QAudioDevice device = holdDefaultDevice();
    QAudioSink*& sink = sinks_[SinkKey{device.id(), sound.sampleRate, sound.channels}];
    if (sink == nullptr) sink = new QAudioSink(device, SinkPlayback::formatOf(sound), &owner_);
    return *sink;
}

void QtSoundPlayer::waitForEnd(const SinkPlayback& playback, int lengthMs) {
    // Until the sound has been heard: a sink that starts late (an idle or suspended one, a
    // headset waking up) plays it late, and the game goes on only after it. An end reported
    // before the sound's length is still waited out, so the game keeps the pace of its sounds
    // whatever the audio stack does.
    waiting_ = true;
    waitHoldingInput(
        [&] { return playback.failed() || (playback.over() && playback.elapsedMs() >= lengthMs); },
        lengthMs + SinkPlayback::kGiveUpMs + kWaitBoundMarginMs);
    waiting_ = false;
}

}  // namespace mirupot
