// Notes the playback streams Qt's sinks connect, connects them without automatic timing reports
// where asked, and leaves out the drain of a stream being released: the definitions below stand
// in for libpulse's own (the dynamic linker finds them first, as for pulse_context_lock.cpp), so
// that the player can reach a stream Qt's API keeps out of reach.

#include "platform/qt/pulse_stream_account.h"

#include <dlfcn.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>
#include <pulse/timeval.h>
#include <sys/time.h>

#include <algorithm>

#include "platform/qt/pulse_loops.h"

namespace mirupot {

namespace {

thread_local pa_stream* lastConnected = nullptr;
thread_local bool automaticTimingReports = true;

}  // namespace

std::unique_ptr<PulseStreamAccount> PulseStreamAccount::takeLastConnected() {
    pa_stream* stream = lastConnected;
    lastConnected = nullptr;
    if (stream == nullptr) return nullptr;
    pa_threaded_mainloop* loop = pulseLoopOf(pa_stream_get_context(stream));
    if (loop == nullptr) {
        pa_stream_unref(stream);
        return nullptr;
    }
    return std::unique_ptr<PulseStreamAccount>(new PulseStreamAccount(stream, loop));
}

PulseStreamAccount::PulseStreamAccount(pa_stream* stream, pa_threaded_mainloop* loop)
    : stream_(stream), loop_(loop) {}

PulseStreamAccount::~PulseStreamAccount() {
    pa_threaded_mainloop_lock(loop_);
    pa_stream_unref(stream_);
    pa_threaded_mainloop_unlock(loop_);
}

namespace {

std::int64_t playedUsBy(const pa_timing_info& report, const pa_sample_spec& spec,
                        const timeval& now) {
    if (report.read_index_corrupt || report.read_index <= 0) return 0;
    const auto usOf = [&](std::int64_t bytes) {
        return static_cast<std::int64_t>(
            pa_bytes_to_usec(static_cast<std::uint64_t>(bytes), &spec));
    };
    std::int64_t played = usOf(report.read_index) - static_cast<std::int64_t>(report.sink_usec);
    if (report.playing && !report.write_index_corrupt &&
        pa_timeval_cmp(&now, &report.timestamp) > 0) {
        played += static_cast<std::int64_t>(pa_timeval_diff(&now, &report.timestamp));
        played = std::min(played, usOf(report.write_index));
    }
    return std::max<std::int64_t>(0, played);
}

}  // namespace

std::int64_t StreamPlayed::usBy(const pa_timing_info& report, const pa_sample_spec& spec,
                                const timeval& now) {
    if (report.playing) lastPlaying_ = report;
    us_ = std::max(us_, playedUsBy(report, spec, now));
    if (lastPlaying_) us_ = std::max(us_, playedUsBy(*lastPlaying_, spec, now));
    return us_;
}

std::int64_t PulseStreamAccount::playedUs() {
    pa_threaded_mainloop_lock(loop_);
    std::int64_t played = 0;
    if (const pa_timing_info* report = pa_stream_get_timing_info(stream_)) {
        timeval now{};
        gettimeofday(&now, nullptr);
        played = played_.usBy(*report, *pa_stream_get_sample_spec(stream_), now);
    }
    if (pa_stream_get_state(stream_) == PA_STREAM_READY) {
        if (pa_operation* asked = pa_stream_update_timing_info(stream_, nullptr, nullptr))
            pa_operation_unref(asked);
    }
    pa_threaded_mainloop_unlock(loop_);
    return played;
}

NoAutomaticTimingReports::NoAutomaticTimingReports() : before_(automaticTimingReports) {
    automaticTimingReports = false;
}

NoAutomaticTimingReports::~NoAutomaticTimingReports() {
    automaticTimingReports = before_;
}

}  // namespace mirupot

extern "C" {

__attribute__((visibility("default"))) int pa_stream_connect_playback(
    pa_stream* stream, const char* device, const pa_buffer_attr* attributes,
    pa_stream_flags_t flags, const pa_cvolume* volume, pa_stream* syncWith) {
    static auto* const own =
        reinterpret_cast<decltype(pa_stream_connect_playback)*>(dlsym(RTLD_NEXT, __func__));
    if (!mirupot::automaticTimingReports)
        flags = static_cast<pa_stream_flags_t>(flags & ~PA_STREAM_AUTO_TIMING_UPDATE);
    const int result = own(stream, device, attributes, flags, volume, syncWith);
    if (result == 0) {
        if (mirupot::lastConnected != nullptr) pa_stream_unref(mirupot::lastConnected);
        mirupot::lastConnected = pa_stream_ref(stream);
    }
    return result;
}

// Qt's sink drains a stream it releases (with no userdata, unlike its drain at the end of the
// data) and disconnects it at once. The server deletes the stream before the drain is over and
// never answers it; libpulse then waits 30 s for the answer and wakes the program to give up.
// The stream ends the same without that drain.
__attribute__((visibility("default"))) pa_operation* pa_stream_drain(
    pa_stream* stream, pa_stream_success_cb_t callback, void* userdata) {
    static auto* const own =
        reinterpret_cast<decltype(pa_stream_drain)*>(dlsym(RTLD_NEXT, __func__));
    if (userdata == nullptr) return nullptr;
    return own(stream, callback, userdata);
}

}  // extern "C"
