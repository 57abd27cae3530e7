#include "platform/qt/sink_playback.h"

#include <QAudioFormat>
#include <QIODevice>
#include <algorithm>

#include "platform/qt/decoded_sound.h"

namespace mirupot {

namespace {

// Written at once: a lead that keeps the sound whole through a busy moment of the event loop;
// the server buffers it beyond its own target length.
constexpr int kLeadMs = 1000;
constexpr int kFeedMs = 20;
// Past the sound's length, when to stop a stream whose end is never reported (an idle null sink
// reports it up to 1.7 s late, measured), so that nothing wakes the program once its sounds are
// over: a started sink ticks every 20 ms.
constexpr int kGiveUpMs = 2000;

std::int64_t bytesOf(const DecodedSound& sound) {
    return static_cast<std::int64_t>(sound.samples.size() * sizeof(std::int16_t));
}

bool failedWith(QAudio::Error error) {
    return error == QAudio::OpenError || error == QAudio::IOError || error == QAudio::FatalError;
}

}  // namespace

QAudioFormat SinkPlayback::formatOf(const DecodedSound& sound) {
    QAudioFormat format;
    format.setSampleRate(sound.sampleRate);
    format.setChannelCount(sound.channels);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

SinkPlayback::SinkPlayback(QAudioSink& sink, const DecodedSound& sound)
    : sound_(sound), sink_(sink) {
    input_ = sink_.start();
    if (input_ == nullptr || failedWith(sink_.error())) return;
    clock_.start();
    const auto lead = std::min<std::int64_t>(
        bytesOf(sound_), sink_.format().bytesForDuration(std::int64_t{kLeadMs} * 1000));
    written_ = std::max<std::int64_t>(
        0, input_->write(reinterpret_cast<const char*>(sound_.samples.data()), lead));
    started_ = written_ > 0 && !failedWith(sink_.error());
    if (!started_) return;
    QObject::connect(&feeder_, &QTimer::timeout, [this] { feed(); });
    feeder_.start(kFeedMs);
}

SinkPlayback::~SinkPlayback() {
    feeder_.stop();
    sink_.stop();
}

bool SinkPlayback::failed() const {
    return !started_ || failedWith(sink_.error());
}

bool SinkPlayback::over() const {
    if (failed()) return true;
    const auto state = sink_.state();
    return state == QAudio::StoppedState ||
           (written_ == bytesOf(sound_) && state == QAudio::IdleState);
}

void SinkPlayback::feed() {
    if (over() || clock_.elapsed() > sound_.durationMs() + kGiveUpMs) {
        // Played out: the sink gives its stream back to the server and stops ticking.
        feeder_.stop();
        sink_.stop();
        return;
    }
    const auto wanted = std::min<std::int64_t>(bytesOf(sound_) - written_, sink_.bytesFree());
    if (wanted <= 0) return;
    const auto* from = reinterpret_cast<const char*>(sound_.samples.data()) + written_;
    written_ += std::max<std::int64_t>(0, input_->write(from, wanted));
}

}  // namespace mirupot
