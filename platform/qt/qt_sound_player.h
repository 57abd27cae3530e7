#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/qt/preloading_sound_player.h"

class QSoundEffect;

namespace mirupot {

// Plays the game's WAV files with one preloaded QSoundEffect per file. Nothing here touches the
// audio stack before preload() or the first play(), since opening it can take a while.
//
// A synchronous play holds input in a nested event loop and always comes back: at the end of the
// sound, on an error, or at the file's own length plus a small margin, whichever comes first
// (Qt 6.4 may report the end far too late, or never). Without an output device, or for a file
// that is missing or cannot be decoded, play returns at once.
class QtSoundPlayer : public PreloadingSoundPlayer {
  public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;
    QtSoundPlayer(const QtSoundPlayer&) = delete;
    QtSoundPlayer& operator=(const QtSoundPlayer&) = delete;

    void preload(const std::vector<std::string>& paths) override;

    void play(const std::string& path, PlayMode mode) override;

  private:
    struct Sound {
        QSoundEffect* effect = nullptr;  // owned by owner_
        QElapsedTimer sinceLoad;
    };

    static bool hasOutputDevice();
    int durationMs(const std::string& path);
    Sound& load(const std::string& path);
    QSoundEffect* readyEffect(const std::string& path);
    void waitForEnd(QSoundEffect& effect, int durationMs);
    void stopCurrent();

    QObject owner_;
    std::unordered_map<std::string, Sound> sounds_;
    std::unordered_map<std::string, int> durations_;
    QSoundEffect* current_ = nullptr;
    bool waiting_ = false;
};

}  // namespace mirupot
