#pragma once

#include <QLibrary>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/preloading_sound_player.h"

namespace mirupot {

// The program's sound player. The real one lives in the audio module, which brings Qt
// Multimedia and the sound server's libraries with it; the module is loaded by load(), or by
// the first play if that comes sooner. Without the module the game goes on silently.
class DeferredSoundPlayer : public SoundPlayer {
  public:
    // modules: where the module may be, in order (absolute paths). soundFiles: the files to
    // preload once it is loaded.
    DeferredSoundPlayer(std::vector<std::filesystem::path> modules,
                        std::function<std::vector<std::string>()> soundFiles);
    ~DeferredSoundPlayer() override;
    DeferredSoundPlayer(const DeferredSoundPlayer&) = delete;
    DeferredSoundPlayer& operator=(const DeferredSoundPlayer&) = delete;

    // Loads the module and starts preloading the sounds; only the first call does anything.
    void load();
    bool loaded() const { return player_ != nullptr; }

    void play(const std::string& path, PlayMode mode) override;

  private:
    std::vector<std::filesystem::path> modules_;
    std::function<std::vector<std::string>()> soundFiles_;
    bool tried_ = false;
    QLibrary library_;
    std::unique_ptr<PreloadingSoundPlayer> player_;
};

// Where the audio module of a program in this directory is: beside it (a build tree, an
// unpacked copy), then in the installed tree's library directory.
std::vector<std::filesystem::path> soundModuleCandidates(
    const std::filesystem::path& programDirectory);

}  // namespace mirupot
