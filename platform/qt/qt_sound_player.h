#pragma once

#include <QByteArray>
#include <QObject>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/qt/decoded_sound.h"
#include "platform/qt/preloading_sound_player.h"

class QAudioDevice;
class QAudioSink;

namespace mirupot {

class SinkPlayback;

// Plays the game's WAV files, decoded into memory by libsndfile whatever their sample format,
// through a QAudioSink of each sound's rate and channels. Nothing here touches the audio stack
// before preload() or the first play(), since opening it can take a while.
//
// A synchronous play holds input in a nested event loop and always comes back: once the sound
// server has played the sound out (by its own account), on an error, or two seconds past the
// sound's length, whichever comes first (the server may start a stream late, or never report
// its end). A stream is kept until it has been played out, or the next play cuts it off. From
// preload on, a paused stream holds the output at the streams' low latency, so that a sound
// starts at once whatever state the sink was in. Without an output device, or for a file that is
// missing or cannot be decoded, play returns at once.
class QtSoundPlayer : public PreloadingSoundPlayer {
  public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;
    QtSoundPlayer(const QtSoundPlayer&) = delete;
    QtSoundPlayer& operator=(const QtSoundPlayer&) = delete;

    // Decodes the files; without an output device, nothing.
    void preload(const std::vector<std::string>& paths) override;

    void play(const std::string& path, PlayMode mode) override;

  private:
    // Device, sample rate, channels.
    using SinkKey = std::tuple<QByteArray, int, int>;

    static bool hasOutputDevice();
    const DecodedSound* sound(const std::string& path);
    // The default output, held at a low latency from now on.
    QAudioDevice holdDefaultDevice();
    QAudioSink& sinkFor(const DecodedSound& sound);
    void waitForEnd(const SinkPlayback& playback, int lengthMs);

    QObject owner_;  // the sinks' parent
    std::unordered_map<std::string, DecodedSound> sounds_;
    // Kept for the player's life and reused: Qt 6.4's PulseAudio sink lets every pending event
    // in, user input included, while it is destroyed, which would break a synchronous play's
    // hold on input.
    std::map<SinkKey, QAudioSink*> sinks_;
    // One per device, for the player's life too.
    std::map<QByteArray, QAudioSink*> holds_;
    std::unique_ptr<SinkPlayback> current_;
    bool waiting_ = false;
};

}  // namespace mirupot
