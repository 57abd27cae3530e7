#pragma once

#include <QAudioFormat>
#include <QAudioSink>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <cstdint>

class QIODevice;

namespace mirupot {

struct DecodedSound;

// One decoded sound on its way to the sound server: a QAudioSink of the sound's format in push
// mode, written from memory by the playback itself while the event loop runs, in a nested loop
// too.
//
// Push rather than pull: on PulseAudio, Qt 6.4's pull mode reports the end when it has read the
// last byte, long before it is heard, and can drop the last buffer's worth, while in push mode
// the sink turns idle only when the server has played everything written.
class SinkPlayback {
  public:
    // Starts at once. The sink and the sound must outlive the playback.
    SinkPlayback(QAudioSink& sink, const DecodedSound& sound);
    // Stops what is still playing.
    ~SinkPlayback();
    SinkPlayback(const SinkPlayback&) = delete;
    SinkPlayback& operator=(const SinkPlayback&) = delete;

    // What a sink for this sound plays.
    static QAudioFormat formatOf(const DecodedSound& sound);

    // The server took it and it is playing or played.
    bool started() const { return started_; }
    // The sound server gave up on it, or never took it.
    bool failed() const;
    // Everything was written and played, or failed.
    bool over() const;
    std::int64_t elapsedMs() const { return clock_.elapsed(); }

  private:
    void feed();

    const DecodedSound& sound_;
    QAudioSink& sink_;
    QIODevice* input_ = nullptr;  // owned by the sink
    std::int64_t written_ = 0;    // bytes
    QTimer feeder_;
    QElapsedTimer clock_;
    bool started_ = false;
};

}  // namespace mirupot
