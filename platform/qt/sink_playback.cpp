#include "platform/qt/sink_playback.h"

#include <QAudioFormat>
#include <QIODevice>
#include <algorithm>

#include "platform/qt/decoded_sound.h"
#include "platform/qt/pulse_stream_account.h"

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

SinkPlayback::SinkPlayback(QAudioSink& sink, const DecodedSound& sound)
    : sound_(sound), sink_(sink) {
    // Again each time: Qt keeps the length the server granted last, a little less each time.
    sink_.setBufferSize(sink_.format().bytesForDuration(std::int64_t{kTargetLengthMs} * 1000));
    input_ = sink_.start();
    account_ = PulseStreamAccount::takeLastConnected();
    if (input_ == nullptr || failedWith(sink_.error())) return;
    clock_.start();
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
    if (written_ < bytesOf(sound_)) return false;
    // The server's account says when the last sample has left the device. Without it, Qt's
    // idle state (the server has taken the last sample) and its own clock.
    return account_ ? playedOut() : state == QAudio::IdleState && playedOut();
}

bool SinkPlayback::playedOut() const {
    // Idle alone is no proof: it means the server has mixed the last sample, which a device may
    // still hold for its latency, and a stream stopped then is taken back from it. The server's
    // account counts what has left the device; 1 ms for the two sides' rounding.
    const std::int64_t lengthUs =
        sink_.format().durationForBytes(static_cast<qint32>(bytesOf(sound_)));
    const std::int64_t playedUs = account_ ? account_->playedUs() : sink_.processedUSecs();
    return playedUs >= lengthUs - 1000;
}

void SinkPlayback::feed() {
    if (over() || clock_.elapsed() > sound_.durationMs() + kGiveUpMs) {
        // Played out, or given up: the sink gives its stream back to the server and stops
        // ticking.
        feeder_.stop();
        sink_.stop();
        return;
    }
    write(sink_.bytesFree());
}

void SinkPlayback::write(std::int64_t bytes) {
    const auto* samples = reinterpret_cast<const char*>(sound_.samples.data());
    while (bytes > 0 && written_ < bytesOf(sound_)) {
        const auto chunk = std::min(bytes, bytesOf(sound_) - written_);
        const auto took = input_->write(samples + written_, chunk);
        if (took <= 0) return;
        written_ += took;
        bytes -= took;
        if (took < chunk) return;
    }
}

}  // namespace mirupot
