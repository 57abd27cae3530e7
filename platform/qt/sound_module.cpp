// The audio module: Qt Multimedia and the sound server's client libraries come in with it, so
// the program loads them only once a game window is open.

#include <memory>

#include "platform/qt/preloading_sound_player.h"
#include "platform/qt/qt_sound_player.h"

extern "C" __attribute__((visibility("default"))) mirupot::PreloadingSoundPlayer*
mirupot_make_sound_player() {
    // Ownership passes to the caller at once (a unique_ptr on the program's side).
    return std::make_unique<mirupot::QtSoundPlayer>().release();
}
