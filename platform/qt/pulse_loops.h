#pragma once

#include <pulse/context.h>
#include <pulse/thread-mainloop.h>

namespace mirupot {

// The threaded loop that serves a connection Qt made to the sound server, whose lock guards
// every call on the connection and its streams; none for a connection on no such loop.
pa_threaded_mainloop* pulseLoopOf(pa_context* context);

}  // namespace mirupot
