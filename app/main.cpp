#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "app/program.h"
#include "platform/clock_random_source.h"
#include "platform/qt/board_scale.h"
#include "platform/qt/font_setup.h"
#include "platform/qt/program_directory.h"
#include "platform/qt/qt_sound_player.h"
#include "platform/qt/qt_window_toolkit.h"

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

// Runs a task once, when the window's first picture has gone out to the display. The flush to
// the display happens when the event loop next waits; a zero timer would run before it, so the
// task waits a millisecond. Should the window never be painted, the task runs after a second.
class AfterFirstPaint : public QObject {
  public:
    AfterFirstPaint(QWidget& window, std::function<void()> task)
        : QObject(&window), task_(std::move(task)) {
        window.installEventFilter(this);
        QTimer::singleShot(1000, this, [this] { run(); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(1, Qt::PreciseTimer, this, [this] { run(); });
        }
        return false;
    }

  private:
    void run() {
        if (!task_) return;
        const auto task = std::move(task_);
        task_ = nullptr;
        task();
    }

    std::function<void()> task_;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("mirupot");
    // Lets desktop shells match the windows to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName("io.github.mirupot.Mirupot");
    mirupot::installFontSubstitutions();

    mirupot::QtWindowToolkit toolkit(mirupot::initialScaleOnThisScreen());
    mirupot::QtSoundPlayer sound;
    mirupot::ClockRandomSource random;
    mirupot::Program program(toolkit, sound, random);
    program.start();

    // The audio stack opens only once the menu window is on the screen, so the pupil never
    // waits for it.
    new AfterFirstPaint(*toolkit.windowWidget(mirupot::WindowId::Form1),
                        [&] { sound.preload(soundFiles(toolkit.programDirectory())); });
    return QApplication::exec();
}
