#pragma once

class QAudioDevice;
class QAudioSink;
class QObject;

namespace mirupot {

// Holds a sink of the sound server at the game's low latency between sounds: a stream of its own
// with the game's target length, connected without automatic timing reports and at once paused.
// A paused stream keeps its latency request with the server and wakes neither the program nor a
// suspended sink. Without it, a sink nothing plays into falls back to its longest latency, and
// PulseAudio's null sink (what a machine without a sound card plays into) then renders two
// seconds ahead and starts a new stream only once that has run out. What the sink had
// rendered ahead before the hold came would still be played out first, so a sink found that far
// ahead is started afresh (sink_catch_up.h); the hold is made before the first sound, at preload.
//
// The sink belongs to parent.
QAudioSink* holdLowLatency(const QAudioDevice& device, QObject* parent);

}  // namespace mirupot
