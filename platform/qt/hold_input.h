#pragma once

#include <functional>

namespace mirupot {

// Waiting inside a handler without letting input in.
//
// Both run a nested QEventLoop with QEventLoop::ExcludeUserInputEvents: the windows keep
// repainting, timers keep firing and posted events are delivered, but mouse buttons, keys and
// the frame's close box are held by Qt and delivered, in order, once the outer event loop runs
// again. GUI thread only, with the QApplication constructed.

// Returns as soon as done() is true (asked at once and then every 5 ms) or timeoutMs has passed.
void waitHoldingInput(const std::function<bool()>& done, int timeoutMs);

// Returns after milliseconds; at once for 0 or less.
void pauseHoldingInput(int milliseconds);

}  // namespace mirupot
