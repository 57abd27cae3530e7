// Qt 6.4 drops its connection to the sound server from the main thread without the lock of the
// threaded loop serving it, and libpulse, its events changed under the loop's thread, now and
// then aborts the program at exit. The player's library holds that lock for it: here a
// connection is dropped as Qt drops it, and the loop's thread must not get in meanwhile.

#include <gtest/gtest.h>
#include <pulse/context.h>
#include <pulse/thread-mainloop.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

namespace mirupot {
namespace {

namespace fs = std::filesystem;

// A sound server that takes the connection and never answers, so that it stays half made, as
// good as a live one to the dropping.
class SilentServer {
  public:
    SilentServer() {
        dir_ = fs::temp_directory_path() / ("mirupot-pulse-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        path_ = (dir_ / "native").string();
        fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path_.c_str(), sizeof(address.sun_path) - 1);
        listening_ =
            fd_ >= 0 &&
            ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
            ::listen(fd_, 4) == 0;
    }
    ~SilentServer() {
        if (fd_ >= 0) ::close(fd_);
        fs::remove_all(dir_);
    }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    bool listening() const { return listening_; }
    std::string address() const { return "unix:" + path_; }

  private:
    fs::path dir_;
    std::string path_;
    int fd_ = -1;
    bool listening_ = false;
};

struct Dropping {
    pa_threaded_mainloop* loop = nullptr;
    std::thread loopSide;
    std::atomic<bool> loopGotIn = false;
    bool loopGotInWhileDropping = false;
};

TEST(SoundServerConnection, IsDroppedWithItsLoopHeldAsQtDropsItAtExit) {
    SilentServer server;
    ASSERT_TRUE(server.listening());

    Dropping dropping;
    dropping.loop = pa_threaded_mainloop_new();
    ASSERT_NE(dropping.loop, nullptr);
    pa_context* context =
        pa_context_new(pa_threaded_mainloop_get_api(dropping.loop), "mirupot lock test");
    ASSERT_NE(context, nullptr);

    // Called in the middle of the dropping: something on the loop's side tries to get in.
    pa_context_set_state_callback(
        context,
        [](pa_context* c, void* data) {
            if (pa_context_get_state(c) != PA_CONTEXT_TERMINATED) return;
            auto& d = *static_cast<Dropping*>(data);
            d.loopSide = std::thread([&d] {
                pa_threaded_mainloop_lock(d.loop);
                d.loopGotIn = true;
                pa_threaded_mainloop_unlock(d.loop);
            });
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            d.loopGotInWhileDropping = d.loopGotIn;
        },
        &dropping);

    ASSERT_EQ(
        pa_context_connect(context, server.address().c_str(), PA_CONTEXT_NOAUTOSPAWN, nullptr), 0);
    ASSERT_TRUE(PA_CONTEXT_IS_GOOD(pa_context_get_state(context)));
    ASSERT_EQ(pa_threaded_mainloop_start(dropping.loop), 0);
    // Into the middle of making the connection.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));

    // As Qt 6.4 does it: from this thread, without the lock.
    pa_context_disconnect(context);
    pa_context_unref(context);
    ASSERT_TRUE(dropping.loopSide.joinable()) << "the connection was not dropped";
    dropping.loopSide.join();
    pa_threaded_mainloop_stop(dropping.loop);
    pa_threaded_mainloop_free(dropping.loop);

    EXPECT_FALSE(dropping.loopGotInWhileDropping);
    EXPECT_TRUE(dropping.loopGotIn);
}

}  // namespace
}  // namespace mirupot
