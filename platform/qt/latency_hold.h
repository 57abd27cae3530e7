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
// seconds ahead and starts a new stream only once that has run out. The first request still
// waits for what was scheduled before it, so the hold is made before the first sound, at preload.
//
// The sink belongs to parent.
QAudioSink* holdLowLatency(const QAudioDevice& device, QObject* parent);

}  // namespace mirupot
