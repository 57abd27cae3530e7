// Measures from outside a program how long it takes until one of its windows is on screen:
// an X client that listens for the window's map and for the first drawing into it (DAMAGE), so
// nothing polls and the program needs no hook.
//
//   window_watch launch <title> <program> [args...]
//       starts the program and prints pid, mapped_ms and painted_ms counted from the exec;
//       the program keeps running when the watcher ends.
//   window_watch click <x> <y> <title>
//       clicks at the screen position (XTEST) and prints mapped_ms and painted_ms counted from
//       the button press.
//
// <title> is a part of the window's title (_NET_WM_NAME). "mapped" is the moment the window and its
// window manager frame are both mapped (viewable); "painted" is the first drawing into it after
// that.
//
// Windows it cannot watch are passed over: InputOnly windows (a desktop's session bus makes one)
// have no contents, and a window may be gone before the watcher asks about it.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kTimeout = std::chrono::seconds(20);

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

int damageError = -1;

// Requests about other clients' windows fail when a window goes away meanwhile: those errors
// are passed over, any other ends the watcher as Xlib's own handler would.
int onXError(Display* display, XErrorEvent* error) {
    const int code = error->error_code;
    if (code == BadWindow || code == BadDrawable || code == BadMatch ||
        (damageError >= 0 && code == damageError + BadDamage))
        return 0;
    char text[256] = {};
    XGetErrorText(display, code, text, sizeof text);
    std::fprintf(stderr, "window_watch: X error: %s (request %d)\n", text, error->request_code);
    std::exit(2);
}

class Watcher {
  public:
    explicit Watcher(std::string title) : title_(std::move(title)) {
        display_ = XOpenDisplay(nullptr);
        if (display_ == nullptr) fail("cannot open the X display");
        // The launched program must not inherit the watcher's connection.
        fcntl(ConnectionNumber(display_), F_SETFD, FD_CLOEXEC);
        int error = 0;
        if (!XDamageQueryExtension(display_, &damageEvent_, &damageError))
            fail("the X server has no DAMAGE extension");
        XSetErrorHandler(onXError);
        int major = 0, minor = 0;
        if (!XTestQueryExtension(display_, &error, &error, &major, &minor))
            fail("the X server has no XTEST extension");
        root_ = DefaultRootWindow(display_);
        XSelectInput(display_, root_, SubstructureNotifyMask);
        // Windows that exist already (frames and hidden clients) are watched as well.
        watchTree(root_, 0);
        XSync(display_, False);
    }

    ~Watcher() {
        if (display_ != nullptr) XCloseDisplay(display_);
    }

    Watcher(const Watcher&) = delete;
    Watcher& operator=(const Watcher&) = delete;

    void click(int x, int y) {
        XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
        XSync(display_, False);
        // Let the pointer's enter and motion events reach the program before the press.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        drain();
        start_ = Clock::now();
        XTestFakeButtonEvent(display_, 1, True, CurrentTime);
        XTestFakeButtonEvent(display_, 1, False, CurrentTime);
        XFlush(display_);
    }

    void startClock() { start_ = Clock::now(); }

    // Waits for the window; prints the two times. False on timeout.
    bool wait() {
        const int fd = ConnectionNumber(display_);
        while (painted_ < 0) {
            if (Clock::now() - start_ > kTimeout) return false;
            while (XPending(display_) > 0) {
                XEvent event;
                XNextEvent(display_, &event);
                handle(event);
                if (painted_ >= 0) break;
            }
            if (painted_ >= 0) break;
            pollfd waiting{fd, POLLIN, 0};
            poll(&waiting, 1, 100);
        }
        std::printf("mapped_ms %.1f\npainted_ms %.1f\n", mapped_, painted_);
        std::fflush(stdout);
        return true;
    }

  private:
    [[noreturn]] static void fail(const char* why) {
        std::fprintf(stderr, "window_watch: %s\n", why);
        std::exit(2);
    }

    void drain() {
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
        }
    }

    void watchTree(Window window, int depth) {
        Window rootReturn = 0, parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display_, window, &rootReturn, &parent, &children, &count)) return;
        for (unsigned i = 0; i < count; ++i) {
            watch(children[i]);
            if (depth < 2) watchTree(children[i], depth + 1);
        }
        if (children != nullptr) XFree(children);
    }

    // Map and reparent events of the window's children (a frame's client), and its drawing.
    void watch(Window window) {
        if (watched_.count(window) != 0) return;
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display_, window, &attributes) || attributes.c_class == InputOnly)
            return;
        watched_.insert(window);
        XSelectInput(display_, window, SubstructureNotifyMask | StructureNotifyMask);
        XDamageCreate(display_, window, XDamageReportNonEmpty);
    }

    // The title as UTF-8 (_NET_WM_NAME): WM_NAME holds Japanese titles in another encoding.
    bool matches(Window window) {
        const Atom name = XInternAtom(display_, "_NET_WM_NAME", False);
        const Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, remaining = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display_, window, name, 0, 1024, False, utf8, &type, &format, &count,
                               &remaining, &data) != Success ||
            data == nullptr)
            return false;
        const bool found = std::string(reinterpret_cast<const char*>(data), count).find(title_) !=
                           std::string::npos;
        XFree(data);
        return found;
    }

    bool viewable(Window window) {
        XWindowAttributes attributes;
        return XGetWindowAttributes(display_, window, &attributes) &&
               attributes.map_state == IsViewable;
    }

    void handle(const XEvent& event) {
        if (event.type == CreateNotify) {
            watch(event.xcreatewindow.window);
        } else if (event.type == MapNotify) {
            if (mapped_ < 0) checkMapped();
        } else if (event.type == damageEvent_ + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            XDamageSubtract(display_, damage.damage, None, None);
            if (mapped_ >= 0 && damage.drawable == target_) painted_ = millisecondsSince(start_);
        }
    }

    // After any map: is a window with the title viewable now?
    void checkMapped() {
        for (const Window window : watched_) {
            if (viewable(window) && matches(window)) {
                mapped_ = millisecondsSince(start_);
                target_ = window;
                return;
            }
        }
    }

    std::string title_;
    Display* display_ = nullptr;
    Window root_ = 0;
    Window target_ = 0;
    int damageEvent_ = 0;
    std::set<Window> watched_;
    Clock::time_point start_ = Clock::now();
    double mapped_ = -1;
    double painted_ = -1;
};

int usage() {
    std::fprintf(stderr,
                 "usage: window_watch launch <title> <program> [args...]\n"
                 "       window_watch click <x> <y> <title>\n");
    return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) return usage();
    const std::string command = argv[1];
    if (command == "launch" && argc >= 4) {
        Watcher watcher(argv[2]);
        watcher.startClock();
        const pid_t pid = fork();
        if (pid == 0) {
            // The program writes where the watcher's diagnostics go, so that whoever reads the
            // watcher's output does not wait for the program to end.
            dup2(STDERR_FILENO, STDOUT_FILENO);
            execvp(argv[3], argv + 3);
            std::_Exit(127);
        }
        std::printf("pid %d\n", static_cast<int>(pid));
        std::fflush(stdout);
        return watcher.wait() ? 0 : 1;
    }
    if (command == "click" && argc == 5) {
        Watcher watcher(argv[4]);
        watcher.click(std::atoi(argv[2]), std::atoi(argv[3]));
        return watcher.wait() ? 0 : 1;
    }
    return usage();
}
