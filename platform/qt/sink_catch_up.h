#pragma once

#include <cstdint>

struct pa_stream;

namespace mirupot {

// A sink that nothing had asked for a low latency has rendered silence ahead at its longest (two
// seconds on PulseAudio's null sink), and a stream that connects then starts only once that has
// run out; lowering the latency does not take back what is already rendered. Where the sink of
// this stream (the hold's, just connected) is that far ahead and nobody plays into it, it is
// suspended and at once resumed, which starts its timeline afresh at the latency now asked for.
// Asks the server and returns; the rest happens on the connection's own thread.
void catchUpSinkOf(pa_stream* stream);

// Ahead by more than this, the sink is started afresh (its stream's target length is 50 ms).
inline constexpr std::uint64_t kRenderedAheadUs = 200'000;

}  // namespace mirupot
