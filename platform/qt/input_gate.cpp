/*
 * Runs handlers one at a time: the first to reach enter() runs at once and then empties the queue
 * that grew meanwhile, while calls made inside it only add to that queue. Nothing is locked, so
 * all calls must come from one thread.
 */
#include "platform/qt/input_gate.h"

#include <algorithm>
#include <utility>

namespace mirupot {

void InputGate::deliver(std::function<void()> handler) {
    enter({std::nullopt, std::move(handler)});
}

void InputGate::deliverTick(TimerKey timer, std::function<void()> handler) {
    const bool noted = std::any_of(pending_.begin(), pending_.end(),
                                   [&](const Pending& event) { return event.timer == timer; });
    if (noted) return;
    enter({timer, std::move(handler)});
}

void InputGate::dropTick(TimerKey timer) {
    std::erase_if(pending_, [&](const Pending& event) { return event.timer == timer; });
}

void InputGate::close() {
    closed_ = true;
    pending_.clear();
}

void InputGate::enter(Pending event) {
    if (closed_) return;
    if (running_) {
        pending_.push_back(std::move(event));
        return;
    }
    // The destructor lowers the flag even if a handler throws; otherwise later events would only
    // pile up.
    struct Running {
        bool& flag;
        explicit Running(bool& f) : flag(f) { flag = true; }
        ~Running() { flag = false; }
    } running(running_);

    event.handler();
    while (!pending_.empty() && !closed_) {
        Pending next = std::move(pending_.front());
        // Removed before it runs, so its timer can be noted again meanwhile.
        pending_.pop_front();
        next.handler();
    }
}

}  // namespace mirupot
