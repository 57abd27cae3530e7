#include <QApplication>
#include <QIcon>
#include <QTimer>
#include <filesystem>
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

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("mirupot");
    QApplication::setWindowIcon(QIcon(":/pictures/mirupot.svg"));
    // Lets desktop shells match the windows to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName("io.github.mirupot.Mirupot");
    mirupot::installFontSubstitutions();

    mirupot::QtWindowToolkit toolkit(mirupot::initialScaleOnThisScreen());
    mirupot::QtSoundPlayer sound;
    mirupot::ClockRandomSource random;
    mirupot::Program program(toolkit, sound, random);
    program.start();

    // The audio stack opens only once the menu window is up, so start-up never waits for it.
    QTimer::singleShot(0, &application,
                       [&] { sound.preload(soundFiles(toolkit.programDirectory())); });
    return QApplication::exec();
}
