#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "app/command_line.h"
#include "app/program.h"
#include "platform/clock_random_source.h"
#include "platform/qt/board_scale.h"
#include "platform/qt/deferred_sound_player.h"
#include "platform/qt/font_config_warm_up.h"
#include "platform/qt/font_setup.h"
#include "platform/qt/program_directory.h"
#include "platform/qt/qt_window_toolkit.h"
#include "platform/qt/widget_style.h"
#include "platform/wav_voice.h"

namespace {

// Every WAV file the game may play, so that no play waits for loading.
std::vector<std::string> soundFiles(const std::string& directory) {
    std::vector<std::string> files;
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator(mirupot::pathFromUtf8(directory), error)) {
        if (entry.path().extension() == ".WAV")
            files.push_back(mirupot::utf8FromPath(entry.path()));
    }
    return files;
}

// Runs a task once, when the first game window's first picture has gone out to the display.
// The flush to the display happens when the event loop next waits; a zero timer would run
// before it, so the task waits a millisecond.
class AfterFirstGameWindowPaint : public QObject {
  public:
    AfterFirstGameWindowPaint(const QWidget& menuWindow, std::function<void()> task)
        : menuWindow_(menuWindow), task_(std::move(task)) {
        QApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !watched->isWidgetType()) return false;
        if (static_cast<QWidget*>(watched)->window() == &menuWindow_) return false;
        QApplication::instance()->removeEventFilter(this);
        QTimer::singleShot(1, Qt::PreciseTimer, this, [this] {
            if (task_) std::exchange(task_, nullptr)();
        });
        return false;
    }

  private:
    const QWidget& menuWindow_;
    std::function<void()> task_;
};

}  // namespace

int main(int argc, char* argv[]) {
    mirupot::FontConfigWarmUp fontConfig;
    // Takes out the arguments that are Qt's own (-platform, -style, ...).
    QApplication application(argc, argv);
    const mirupot::CommandLine commandLine =
        mirupot::parseCommandLine(std::vector<std::string_view>(argv + 1, argv + argc));
    if (!commandLine.options) {
        std::fprintf(stderr, "mirupot: %s\n%s", commandLine.refusal.c_str(),
                     mirupot::usage().c_str());
        return 2;
    }
    QApplication::setApplicationName("mirupot");
    // Lets desktop shells match the windows to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName("io.github.mirupot.Mirupot");
    fontConfig.wait();
    mirupot::installFonts();
    mirupot::installWidgetStyle();

    mirupot::QtWindowToolkit toolkit(mirupot::initialScaleOnThisScreen());
    mirupot::DeferredSoundPlayer sound(
        [] {
            return mirupot::loadSoundModule(mirupot::soundModulePlaces(
                mirupot::pathFromUtf8(QCoreApplication::applicationDirPath().toStdString())));
        },
        [&toolkit] { return soundFiles(toolkit.programDirectory()); });
    mirupot::ClockRandomSource random;
    mirupot::WavVoice voice(sound, toolkit);
    mirupot::Program program(toolkit, voice, random, *commandLine.options);
    program.start();

    // The menu plays nothing, so the audio stack opens only once a game window is on the
    // screen; the chime its opening asked for sounds then.
    AfterFirstGameWindowPaint loadSound(*toolkit.windowWidget(mirupot::WindowId::Form1),
                                        [&sound] { sound.load(); });
    return QApplication::exec();
}
