/*
 * Works in two steps: catchUpSinkOf sends a query about the stream's sink, and onSinkInfo, run
 * later by the connection's loop, decides from the answer whether to suspend and resume it.
 */
#include "platform/qt/sink_catch_up.h"

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

#include "platform/qt/pulse_loops.h"

namespace mirupot {

namespace {

// Giving up the reference does not cancel the request.
void release(pa_operation* operation) {
    if (operation != nullptr) pa_operation_unref(operation);
}

void onSinkInfo(pa_context* context, const pa_sink_info* info, int last, void*) {
    // The list's closing call, or an error, carries no sink.
    if (last != 0 || info == nullptr) return;
    // Idle: opened, with no stream playing, so nobody's sound is cut.
    if (info->state != PA_SINK_IDLE || info->latency <= kRenderedAheadUs) return;
    release(pa_context_suspend_sink_by_index(context, info->index, 1, nullptr, nullptr));
    release(pa_context_suspend_sink_by_index(context, info->index, 0, nullptr, nullptr));
}

}  // namespace

void catchUpSinkOf(pa_stream* stream) {
    pa_context* context = pa_stream_get_context(stream);
    pa_threaded_mainloop* loop = pulseLoopOf(context);
    if (loop == nullptr) return;
    // The loop's own thread uses this context too.
    pa_threaded_mainloop_lock(loop);
    const std::uint32_t sink = pa_stream_get_device_index(stream);
    if (sink != PA_INVALID_INDEX)
        release(pa_context_get_sink_info_by_index(context, sink, onSinkInfo, nullptr));
    pa_threaded_mainloop_unlock(loop);
}

}  // namespace mirupot
