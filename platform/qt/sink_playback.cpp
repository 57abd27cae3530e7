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

SinkPlayback::SinkPlayback(QAudioSink& sink, const DecodedSound& sound, int leadInMs)
    : sound_(sound), sink_(sink) {
    input_ = sink_.start();
    if (input_ == nullptr || failedWith(sink_.error())) return;
    clock_.start();
    silence_.assign(
        static_cast<std::size_t>(sink_.format().bytesForDuration(std::int64_t{leadInMs} * 1000)),
        '\0');
    lengthMs_ = leadInMs + sound_.durationMs();
    write(sink_.format().bytesForDuration(std::int64_t{kLeadMs} * 1000));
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
    if (state == QAudio::StoppedState) return true;
    return written_ == totalBytes() && state == QAudio::IdleState && playedOut();
}

bool SinkPlayback::playedOut() const {
    // Idle alone is no proof: it means the server has mixed the last sample, which a device may
    // still hold for its latency, and a stream stopped then is taken back from it. The stream's
    // clock counts what has left the device; 1 ms for the two sides' rounding.
    const std::int64_t lengthUs =
        sink_.format().durationForBytes(static_cast<qint32>(totalBytes()));
    return sink_.processedUSecs() >= lengthUs - 1000;
}

void SinkPlayback::feed() {
    if (over() || clock_.elapsed() > lengthMs_ + kGiveUpMs) {
        // Played out, or given up: the sink gives its stream back to the server and stops
        // ticking.
        feeder_.stop();
        sink_.stop();
        return;
    }
    write(sink_.bytesFree());
}

std::int64_t SinkPlayback::totalBytes() const {
    return static_cast<std::int64_t>(silence_.size()) + bytesOf(sound_);
}

void SinkPlayback::write(std::int64_t bytes) {
    const auto silent = static_cast<std::int64_t>(silence_.size());
    while (bytes > 0 && written_ < totalBytes()) {
        const bool inLeadIn = written_ < silent;
        const char* from =
            inLeadIn ? silence_.data() + written_
                     : reinterpret_cast<const char*>(sound_.samples.data()) + (written_ - silent);
        const auto chunk = std::min(bytes, (inLeadIn ? silent : totalBytes()) - written_);
        const auto took = input_->write(from, chunk);
        if (took <= 0) return;
        written_ += took;
        bytes -= took;
        if (took < chunk) return;
    }
}

}  // namespace mirupot
