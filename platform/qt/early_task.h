#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <thread>
#include <utility>

namespace mirupot {

// Work begun on a thread of its own, for a result the GUI thread needs a little later. Whoever
// comes to it first does it: with a core to spare it is done meanwhile, and on a busy machine
// the GUI thread does it itself rather than wait for a thread that is still waiting for a core.
// The GUI thread waits only for work already under way.
template <typename Result>
class EarlyTask {
  public:
    explicit EarlyTask(std::function<Result()> work)
        : work_(std::move(work)), thread_([this] { run(); }) {}

    // Work not begun is dropped; work under way is waited for.
    ~EarlyTask() { claimed_.store(true, std::memory_order_release); }

    EarlyTask(const EarlyTask&) = delete;
    EarlyTask& operator=(const EarlyTask&) = delete;

    // The result, done here if the thread has not begun it.
    Result& get() {
        run();
        done_.wait(false, std::memory_order_acquire);
        return *result_;
    }

  private:
    void run() {
        if (claimed_.exchange(true, std::memory_order_acq_rel)) return;
        result_.emplace(work_());
        done_.store(true, std::memory_order_release);
        done_.notify_all();
    }

    std::function<Result()> work_;
    std::optional<Result> result_;
    std::atomic<bool> claimed_{false};
    std::atomic<bool> done_{false};
    // Last: the thread starts once everything it uses is there; joined first on destruction.
    std::jthread thread_;
};

}  // namespace mirupot
