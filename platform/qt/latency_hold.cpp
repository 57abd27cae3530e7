#include "platform/qt/latency_hold.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <cstdint>

#include "platform/qt/pulse_stream_account.h"
#include "platform/qt/sink_catch_up.h"
#include "platform/qt/sink_playback.h"

namespace mirupot {

QAudioSink* holdLowLatency(const QAudioDevice& device, QObject* parent) {
    QAudioFormat format;
    format.setSampleRate(44100);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    auto* sink = new QAudioSink(device, format, parent);
    sink->setBufferSize(
        format.bytesForDuration(std::int64_t{SinkPlayback::kTargetLengthMs} * 1000));
    {
        // Nothing reads its timing; libpulse would still ask for it while it is paused.
        const NoAutomaticTimingReports quiet;
        sink->start();
    }
    // Paused: Qt's sink stops ticking too.
    sink->suspend();
    if (const auto hold = PulseStreamAccount::takeLastConnected()) catchUpSinkOf(hold->stream());
    return sink;
}

}  // namespace mirupot
