/*
 * Draws consume queued values first, then the engine.
 */
#include "support/scripted_random.h"

namespace mirupot::testing {

float ScriptedRandom::next() {
    if (!script_.empty()) {
        const float value = script_.front();
        script_.pop_front();
        return value;
    }
    // 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(engine_() >> 8) * 0x1p-24f;
}

void ScriptedRandom::queueDraw(int draw, int n) {
    // Mid-slice value, clear of rounding at the edges: draw 3 of 6 queues 2.5/6.
    script_.push_back(static_cast<float>((draw - 0.5) / n));
}

}  // namespace mirupot::testing
