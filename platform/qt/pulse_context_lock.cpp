// Qt 6.4's PulseAudio backend drops its connection to the sound server (QPulseAudioEngine::
// release(): at exit, and when the server goes away) by calling pa_context_disconnect() and
// pa_context_unref() without the lock of the threaded main loop that serves the connection, while
// that loop's thread still runs. The disconnect frees the connection's I/O events under the
// thread's feet, and now and then libpulse catches it and aborts the whole program:
//   Assertion 'm->io_events_please_scan == 0' failed at ../src/pulse/mainloop.c:518
// (seen at the exit of a program that had played sounds, once in about a thousand runs).
//
// The definitions below stand in for libpulse's own: the dynamic linker finds them first, in the
// program or in the audio module, before libpulse, which Qt Multimedia brought in after them.
// They note which threaded loop each connection runs on and hold that loop's lock (a recursive
// one) around the two calls. Later Qt versions take the lock themselves.

#include <dlfcn.h>
#include <pulse/context.h>
#include <pulse/thread-mainloop.h>

#include <array>
#include <mutex>

#include "platform/qt/pulse_loops.h"

namespace {

// Qt runs two loops, one for the device list and one for the sinks; a few more slots for the
// loops it makes again after losing the server.
constexpr std::size_t kSlots = 16;

template <typename Key>
struct Slot {
    const Key* key = nullptr;
    pa_threaded_mainloop* loop = nullptr;
};

// Trivially destructible, so still there for the calls Qt makes while the program exits.
template <typename Key>
class LoopTable {
  public:
    void note(const Key* key, pa_threaded_mainloop* loop) {
        const std::lock_guard guard(mutex_);
        Slot<Key>* free = nullptr;
        for (auto& slot : slots_) {
            if (slot.key == key) {
                slot.loop = loop;
                return;
            }
            if (slot.key == nullptr && free == nullptr) free = &slot;
        }
        // Full: the connection is handled as Qt handles it.
        if (free != nullptr) *free = Slot<Key>{key, loop};
    }

    pa_threaded_mainloop* loopOf(const Key* key) {
        const std::lock_guard guard(mutex_);
        for (const auto& slot : slots_) {
            if (slot.key == key) return slot.loop;
        }
        return nullptr;
    }

    void forget(const pa_threaded_mainloop* loop) {
        const std::lock_guard guard(mutex_);
        for (auto& slot : slots_) {
            if (slot.loop == loop) slot = Slot<Key>{};
        }
    }

  private:
    std::mutex mutex_;
    std::array<Slot<Key>, kSlots> slots_{};
};

LoopTable<pa_mainloop_api> loopOfApi;
LoopTable<pa_context> loopOfContext;

// libpulse's own definition of the function this one stands in for.
template <typename Function>
Function* real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

// Runs call with the lock of the context's loop held, unless this is that loop's own thread
// (which holds it already) or the context runs on no threaded loop.
template <typename Call>
void holdingLoopOf(pa_context* context, Call call) {
    pa_threaded_mainloop* loop = loopOfContext.loopOf(context);
    if (loop == nullptr || pa_threaded_mainloop_in_thread(loop)) {
        call();
        return;
    }
    pa_threaded_mainloop_lock(loop);
    call();
    pa_threaded_mainloop_unlock(loop);
}

}  // namespace

pa_threaded_mainloop* mirupot::pulseLoopOf(pa_context* context) {
    return loopOfContext.loopOf(context);
}

extern "C" {

__attribute__((visibility("default"))) pa_mainloop_api* pa_threaded_mainloop_get_api(
    pa_threaded_mainloop* loop) {
    static auto* const own = real<decltype(pa_threaded_mainloop_get_api)>(__func__);
    pa_mainloop_api* api = own(loop);
    loopOfApi.note(api, loop);
    return api;
}

__attribute__((visibility("default"))) void pa_threaded_mainloop_free(pa_threaded_mainloop* loop) {
    static auto* const own = real<decltype(pa_threaded_mainloop_free)>(__func__);
    loopOfApi.forget(loop);
    loopOfContext.forget(loop);
    own(loop);
}

__attribute__((visibility("default"))) pa_context* pa_context_new_with_proplist(
    pa_mainloop_api* api, const char* name, const pa_proplist* properties) {
    static auto* const own = real<decltype(pa_context_new_with_proplist)>(__func__);
    pa_context* context = own(api, name, properties);
    if (context != nullptr) {
        if (pa_threaded_mainloop* loop = loopOfApi.loopOf(api)) loopOfContext.note(context, loop);
    }
    return context;
}

__attribute__((visibility("default"))) pa_context* pa_context_new(pa_mainloop_api* api,
                                                                  const char* name) {
    return pa_context_new_with_proplist(api, name, nullptr);
}

__attribute__((visibility("default"))) void pa_context_disconnect(pa_context* context) {
    static auto* const own = real<decltype(pa_context_disconnect)>(__func__);
    holdingLoopOf(context, [&] { own(context); });
}

__attribute__((visibility("default"))) void pa_context_unref(pa_context* context) {
    static auto* const own = real<decltype(pa_context_unref)>(__func__);
    holdingLoopOf(context, [&] { own(context); });
}

}  // extern "C"
