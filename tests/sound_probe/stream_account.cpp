// The sound server's own account of every playback stream the probe's player makes: when the
// server played the first and the last sound sample of it (not the silence around), and how
// much of it the server had played when the stream was released. The definitions below stand in
// for libpulse's own (the dynamic linker finds the probe's first), note each stream and ask the
// server for its timing every 2 ms.
//
// The position played is the server's: what the sink has read of the stream less the sink's
// latency (pa_timing_info), not Qt's estimate, which runs on while an idle sink has not started
// the stream yet.

#include "tests/sound_probe/stream_account.h"

#include <dlfcn.h>
#include <pulse/context.h>
#include <pulse/rtclock.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>
#include <pulse/timeval.h>
#include <sys/time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>

#include "platform/qt/pulse_stream_account.h"

namespace mirupot::probe {

namespace {

constexpr pa_usec_t kPollUs = 2000;

// Written by the loop's thread and the probe's; Qt calls in with the loop's lock held.
struct Stream {
    int number = 0;
    pa_sample_spec spec{};
    double connectedAt = -1;
    // Bytes, from the stream's start: what was written, and where the sound itself lies in it.
    std::int64_t written = 0;
    std::int64_t firstSound = -1;
    std::int64_t lastSound = -1;
    double firstHeardAt = -1;
    double lastHeardAt = -1;
    StreamPlayed played;
    double playedUs = 0;  // by the server's account, as last reckoned
    pa_time_event* poll = nullptr;
};

std::mutex mutex;
std::map<pa_stream*, Stream> streams;
int streamsMade = 0;
pa_threaded_mainloop* lockedLoop = nullptr;

template <typename Function>
Function* real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

double usOf(std::int64_t bytes, const pa_sample_spec& spec) {
    return static_cast<double>(pa_bytes_to_usec(static_cast<std::uint64_t>(bytes), &spec));
}

// Notes the server's account: the position it has played, and when it reached the sound.
void account(pa_stream* stream, Stream& noted) {
    const pa_timing_info* info = pa_stream_get_timing_info(stream);
    if (info == nullptr) return;
    const double now = msSinceStart();
    timeval wallNow{};
    gettimeofday(&wallNow, nullptr);
    noted.playedUs = static_cast<double>(noted.played.usBy(*info, noted.spec, wallNow));
    const auto heardAt = [&](std::int64_t offset) {
        return now - (noted.playedUs - usOf(offset, noted.spec)) / 1000.0;
    };
    if (noted.firstSound >= 0 && noted.firstHeardAt < 0 &&
        noted.playedUs > usOf(noted.firstSound, noted.spec))
        noted.firstHeardAt = heardAt(noted.firstSound);
    // 1 ms for the rounding of the two sides, as the player allows.
    if (noted.lastSound >= 0 && noted.lastHeardAt < 0 &&
        noted.playedUs + 1000 >= usOf(noted.lastSound + 1, noted.spec))
        noted.lastHeardAt = heardAt(noted.lastSound + 1);
}

void updated(pa_stream* stream, int success, void*) {
    const std::lock_guard guard(mutex);
    if (const auto found = streams.find(stream); success && found != streams.end())
        account(stream, found->second);
}

void signalled(pa_stream* stream, int success, void* userdata) {
    updated(stream, success, userdata);
    if (lockedLoop != nullptr) pa_threaded_mainloop_signal(lockedLoop, 0);
}

void poll(pa_mainloop_api*, pa_time_event* event, const struct timeval*, void* userdata) {
    auto* stream = static_cast<pa_stream*>(userdata);
    if (pa_stream_get_state(stream) == PA_STREAM_READY) {
        if (pa_operation* asked = pa_stream_update_timing_info(stream, updated, nullptr))
            pa_operation_unref(asked);
    }
    pa_context_rttime_restart(pa_stream_get_context(stream), event, pa_rtclock_now() + kPollUs);
}

// Where the first and the last sample that is not silence lie in what was written.
void noteSound(Stream& noted, const void* data, std::size_t bytes) {
    const std::size_t sample = pa_sample_size(&noted.spec);
    const auto* from = static_cast<const unsigned char*>(data);
    for (std::size_t at = 0; at + sample <= bytes; at += sample) {
        bool silent = true;
        for (std::size_t i = 0; i < sample; ++i) silent = silent && from[at + i] == 0;
        if (silent) continue;
        const std::int64_t offset = noted.written + static_cast<std::int64_t>(at);
        if (noted.firstSound < 0) noted.firstSound = offset;
        noted.lastSound = offset + static_cast<std::int64_t>(sample) - 1;
    }
}

}  // namespace

double msSinceStart() {
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

}  // namespace mirupot::probe

using namespace mirupot::probe;

extern "C" {

__attribute__((visibility("default"))) void pa_threaded_mainloop_lock(pa_threaded_mainloop* loop) {
    static auto* const own = real<decltype(pa_threaded_mainloop_lock)>(__func__);
    own(loop);
    lockedLoop = loop;
}

__attribute__((visibility("default"))) pa_stream* pa_stream_new_with_proplist(
    pa_context* context, const char* name, const pa_sample_spec* spec, const pa_channel_map* map,
    pa_proplist* properties) {
    static auto* const own = real<decltype(pa_stream_new_with_proplist)>(__func__);
    pa_stream* stream = own(context, name, spec, map, properties);
    if (stream != nullptr) {
        const std::lock_guard guard(mutex);
        Stream& noted = streams[stream];
        noted = Stream{};
        noted.number = streamsMade++;
        noted.spec = *spec;
        noted.connectedAt = msSinceStart();
        noted.poll = pa_context_rttime_new(context, pa_rtclock_now() + kPollUs, poll, stream);
    }
    return stream;
}

__attribute__((visibility("default"))) int pa_stream_write(pa_stream* stream, const void* data,
                                                           size_t bytes, pa_free_cb_t freeData,
                                                           int64_t offset, pa_seek_mode_t seek) {
    static auto* const own = real<decltype(pa_stream_write)>(__func__);
    {
        const std::lock_guard guard(mutex);
        if (const auto found = streams.find(stream); found != streams.end()) {
            noteSound(found->second, data, bytes);
            found->second.written += static_cast<std::int64_t>(bytes);
        }
    }
    return own(stream, data, bytes, freeData, offset, seek);
}

__attribute__((visibility("default"))) int pa_stream_disconnect(pa_stream* stream) {
    static auto* const own = real<decltype(pa_stream_disconnect)>(__func__);
    std::unique_lock guard(mutex);
    const auto found = streams.find(stream);
    if (found != streams.end()) {
        // The account at the very moment of the release: asked now, while Qt holds the lock.
        if (pa_operation* asked = pa_stream_update_timing_info(stream, signalled, nullptr)) {
            guard.unlock();
            while (lockedLoop != nullptr && pa_operation_get_state(asked) == PA_OPERATION_RUNNING)
                pa_threaded_mainloop_wait(lockedLoop);
            guard.lock();
            pa_operation_unref(asked);
        }
        Stream& noted = found->second;
        account(stream, noted);
        if (noted.poll != nullptr && lockedLoop != nullptr)
            pa_threaded_mainloop_get_api(lockedLoop)->time_free(noted.poll);
        if (noted.written > 0) {
            std::printf(
                "stream %d connected_at %.1f first_heard_at %.1f last_heard_at %.1f "
                "released_at %.1f played_ms %.1f length_ms %.1f\n",
                noted.number, noted.connectedAt, noted.firstHeardAt, noted.lastHeardAt,
                msSinceStart(), noted.playedUs / 1000.0, usOf(noted.written, noted.spec) / 1000.0);
        }
        streams.erase(found);
    }
    return own(stream);
}

}  // extern "C"
