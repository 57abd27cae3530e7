#pragma once

#include <QAudioFormat>
#include <QAudioSink>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <memory>

class QIODevice;

namespace mirupot {

struct DecodedSound;
class PulseStreamAccount;

// One decoded sound on its way to the sound server: a QAudioSink of the sound's format in push
// mode, written from memory by the playback itself while the event loop runs, in a nested loop
// too.
//
// Push rather than pull: on PulseAudio, Qt 6.4's pull mode reports the end when it has read the
// last byte, long before it is heard, and can drop the last buffer's worth, while in push mode
// the sink turns idle only when the server has played everything written.
class SinkPlayback {
  public:
    // What each stream asks the server for as its target length, with the latency adjusted to
    // it (Qt asks for that): a sound starts within about a quarter of it on a sink that honours
    // the request, where Qt's default (250 ms) has a sink run with more than 100 ms of latency.
    static constexpr int kTargetLengthMs = 50;
    // Past the sound's length, when to stop a stream whose end is never reported, so that
    // nothing wakes the program once its sounds are over: a started sink ticks every 20 ms. A
    // null sink that had been left idle starts a new stream up to 2 s late (measured) unless it
    // is held at a low latency (holdLowLatency()).
    static constexpr int kGiveUpMs = 2000;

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
    // Everything was written and the server has played it out, or it failed, or it was given up.
    bool over() const;
    std::int64_t elapsedMs() const { return clock_.elapsed(); }

  private:
    bool playedOut() const;
    void feed();
    // Up to this many more bytes of the sound, as far as the sink takes them.
    void write(std::int64_t bytes);

    const DecodedSound& sound_;
    QAudioSink& sink_;
    QIODevice* input_ = nullptr;                   // owned by the sink
    std::int64_t written_ = 0;                     // bytes
    std::unique_ptr<PulseStreamAccount> account_;  // none on another sound backend
    QTimer feeder_;
    QElapsedTimer clock_;
    bool started_ = false;
};

}  // namespace mirupot
