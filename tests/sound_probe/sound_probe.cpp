// Plays WAV files through QtSoundPlayer on whatever audio output the environment offers and
// prints how long each play took, one "name value" line each, for tests/e2e/sound_real_device.sh.
//
//   sound_probe [--no-preload] [--settle MS] [--click] [--sync-only] [--async-first MS] FILE...
//
// Plays once the files are preloaded and MS milliseconds more have passed (300 unless given).
// Each file is played once synchronously, then the first once asynchronously (not with
// --sync-only, which leaves only the synchronous plays to be heard). --async-first plays the
// first file asynchronously instead, and the others MS milliseconds later, then lives on for
// two seconds.
// --click has xdotool click on the probe's window while a synchronous play of the first file runs,
// and reports when the click was sent and when the window received it.
// Each stream the player made is reported too, by the sound server's own account, as it is
// released (stream_account.cpp), and "sync_at" gives when each synchronous play began.

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMouseEvent>
#include <QProcess>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/qt/qt_sound_player.h"
#include "tests/sound_probe/stream_account.h"

namespace {

QElapsedTimer runClock;

class ClickTarget : public QWidget {
  public:
    qint64 clickedAt = -1;

  protected:
    void mousePressEvent(QMouseEvent*) override {
        if (clickedAt < 0) clickedAt = runClock.elapsed();
    }
};

void runEventsFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

qint64 msToPlay(mirupot::QtSoundPlayer& player, const std::string& file, mirupot::PlayMode mode) {
    QElapsedTimer clock;
    clock.start();
    player.play(file, mode);
    return clock.elapsed();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    runClock.start();
    mirupot::probe::msSinceStart();
    bool preload = true;
    bool click = false;
    bool syncOnly = false;
    int asyncFirstMs = -1;
    int settleMs = 300;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--no-preload") {
            preload = false;
        } else if (arg == "--click") {
            click = true;
        } else if (arg == "--sync-only") {
            syncOnly = true;
        } else if (arg == "--settle" && i + 1 < argc) {
            settleMs = std::atoi(argv[++i]);
        } else if (arg == "--async-first" && i + 1 < argc) {
            asyncFirstMs = std::atoi(argv[++i]);
        } else {
            files.push_back(arg);
        }
    }
    if (files.empty()) return 2;

    ClickTarget window;
    window.setGeometry(40, 40, 200, 120);
    window.show();
    for (int i = 0; i < 200 && !(window.windowHandle() && window.windowHandle()->isExposed()); ++i)
        runEventsFor(10);
    runEventsFor(200);

    mirupot::QtSoundPlayer player;
    if (preload) {
        QElapsedTimer clock;
        clock.start();
        player.preload({files.front()});
        std::printf("first_preload_ms %lld\n", static_cast<long long>(clock.elapsed()));
        clock.restart();
        player.preload(files);
        std::printf("preload_all_ms %lld\n", static_cast<long long>(clock.elapsed()));
        runEventsFor(settleMs);
    }

    std::size_t first = 0;
    if (asyncFirstMs >= 0) {
        std::printf("async_ms %lld\n", static_cast<long long>(msToPlay(player, files.front(),
                                                                       mirupot::PlayMode::Async)));
        runEventsFor(asyncFirstMs);
        first = 1;
    }
    for (std::size_t i = first; i < files.size(); ++i) {
        std::printf("sync_at %zu %.1f\n", i, mirupot::probe::msSinceStart());
        std::printf("sync_ms %zu %lld\n", i,
                    static_cast<long long>(msToPlay(player, files[i], mirupot::PlayMode::Sync)));
    }
    // Time for the first one to be heard if the others did not cut it off.
    if (asyncFirstMs >= 0) runEventsFor(2000);
    if (syncOnly) return 0;
    std::printf("async_ms %lld\n",
                static_cast<long long>(msToPlay(player, files.front(), mirupot::PlayMode::Async)));

    if (click) {
        const QPoint centre = window.mapToGlobal(window.rect().center());
        qint64 sentAt = -1;
        QProcess xdotool;
        QObject::connect(&xdotool, &QProcess::finished, [&] { sentAt = runClock.elapsed(); });
        xdotool.start("xdotool", {"mousemove", "--sync", QString::number(centre.x()),
                                  QString::number(centre.y()), "click", "1"});
        xdotool.waitForStarted();
        player.play(files.front(), mirupot::PlayMode::Sync);
        const qint64 returnedAt = runClock.elapsed();
        runEventsFor(500);
        std::printf("click_sent_at %lld\nplay_returned_at %lld\nclick_received_at %lld\n",
                    static_cast<long long>(sentAt), static_cast<long long>(returnedAt),
                    static_cast<long long>(window.clickedAt));
    }
    return 0;
}
