#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "platform/control.h"

namespace mirupot {

// Every event the game receives passes through here, so that no handler is ever entered while
// another is running, even when that one waits in a nested event loop (a synchronous sound, a
// pause). Qt itself holds user input during such waits; whatever still arrives (timer ticks, or
// events sent directly to a widget) is kept and delivered after the running handler, in order.
class InputGate {
  public:
    // A timer of one window.
    struct TimerKey {
        WindowId window;
        Control timer;
        friend constexpr bool operator==(const TimerKey&, const TimerKey&) = default;
    };

    // Runs the handler now, or after the running one and whatever arrived before it.
    void deliver(std::function<void()> handler);
    // A tick that falls due while a handler runs is noted once, however often it falls due.
    void deliverTick(TimerKey timer, std::function<void()> handler);
    // A timer stopped or restarted: a tick noted for it is not delivered.
    void dropTick(TimerKey timer);
    // The program is ending: nothing more is delivered.
    void close();

    bool running() const { return running_; }

  private:
    struct Pending {
        std::optional<TimerKey> timer;
        std::function<void()> handler;
    };

    void enter(Pending event);

    std::deque<Pending> pending_;
    bool running_ = false;
    bool closed_ = false;
};

}  // namespace mirupot
