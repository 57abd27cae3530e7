/*
 * Waits by running a local event loop that leaves user input queued until a timer quits the loop.
 */
#include "platform/qt/hold_input.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace mirupot {

namespace {

constexpr int kPollMs = 5;

}  // namespace

void waitHoldingInput(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    // The time limit is seen only at a poll: with 12 ms and a poll every 5, the wait ends at about
    // 15.
    const auto over = [&] { return done() || clock.elapsed() >= timeoutMs; };
    if (over()) return;

    QEventLoop loop;
    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (over()) loop.quit();
    });
    poll.start(kPollMs);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void pauseHoldingInput(int milliseconds) {
    if (milliseconds <= 0) return;
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace mirupot
