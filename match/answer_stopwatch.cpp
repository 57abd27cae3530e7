/*
 * Estimates an answer time by adding up the intervals that start and tick hand out, so the caller
 * must set its timer to each one returned.
 */
#include "match/answer_stopwatch.h"

#include <algorithm>

namespace mirupot {

void AnswerStopwatch::reset(std::int32_t shortestMs, std::int32_t longestMs) {
    shortestMs_ = shortestMs;
    longestMs_ = std::max(shortestMs, longestMs);
    elapsedMs_ = 0;
    stepMs_ = 0;
    running_ = false;
}

std::int32_t AnswerStopwatch::start() {
    elapsedMs_ = 0;
    stepMs_ = shortestMs_;
    running_ = stepMs_ > 0;
    return stepMs_;
}

std::int32_t AnswerStopwatch::tick() {
    if (!running_) return 0;
    elapsedMs_ += stepMs_;
    if (elapsedMs_ >= longestMs_) {
        running_ = false;
        stepMs_ = 0;
        return 0;
    }
    // With limits of 1000 and 5000 the step is 500, so a stop after the first tick gives 1250. The
    // floor of 1 keeps a narrow range from yielding 0, which would tell the caller to stop.
    stepMs_ = std::min(std::max((longestMs_ - shortestMs_) / kSteps, std::int32_t{1}),
                       longestMs_ - elapsedMs_);
    return stepMs_;
}

std::int32_t AnswerStopwatch::stop() {
    std::int32_t time = shortestMs_;
    if (elapsedMs_ >= longestMs_) {
        time = longestMs_;
    } else if (elapsedMs_ > 0) {
        time = elapsedMs_ + stepMs_ / 2;
    }
    running_ = false;
    elapsedMs_ = 0;
    stepMs_ = 0;
    return std::clamp(time, shortestMs_, longestMs_);
}

}  // namespace mirupot
