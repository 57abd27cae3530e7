#pragma once

#include "platform/control.h"

namespace mirupot {

// What a window hands to the game. The toolkit delivers one event at a time and never while
// another handler is still running.
class WindowEvents {
  public:
    virtual ~WindowEvents() = default;
    virtual void click(Control button) = 0;
    virtual void menu(MenuItem item) = 0;
    virtual void tick(Control timer) = 0;
    // A line of a choosable List, counted from 0.
    virtual void choose(Control /*list*/, int /*line*/) {}
    // The frame's close box.
    virtual void closeRequested() = 0;
    // A timer whose ticks the game does not take is never run, so it never wakes the program.
    virtual bool handlesTicks(Control /*timer*/) const { return true; }
};

}  // namespace mirupot
