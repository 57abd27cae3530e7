#pragma once

#include <cstdint>

namespace mirupot {

// Times a pupil's answer with nothing but a timer of the window, which it asks to be set: a
// first tick at the shortest time that counts, then a step at a time to the longest, and no tick
// after it. An answer between two ticks counts as halfway between them; one before the first as
// the shortest, one after the last as the longest.
class AnswerStopwatch {
  public:
    static constexpr int kSteps = 8;

    // A new problem: nothing timed yet.
    void reset(std::int32_t shortestMs, std::int32_t longestMs);
    // Timing begins; returns the interval to set the timer to.
    std::int32_t start();
    // The timer ticked; returns its next interval, 0 when it is to stop.
    std::int32_t tick();
    bool running() const { return running_; }
    // The answer came now; the watch stops.
    std::int32_t stop();

  private:
    std::int32_t shortestMs_ = 0;
    std::int32_t longestMs_ = 0;
    std::int32_t elapsedMs_ = 0;  // at the last tick
    std::int32_t stepMs_ = 0;     // the interval running now
    bool running_ = false;
};

}  // namespace mirupot
