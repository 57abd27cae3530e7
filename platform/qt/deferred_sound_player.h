#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/preloading_sound_player.h"

namespace mirupot {

// The program's sound player. The real one comes from the audio module, which brings Qt
// Multimedia and the sound server's libraries with it, so it is made only by load(), or by a
// synchronous play that comes sooner. An asynchronous play before then is kept and played by
// load() (the next play cuts it off, as it would a playing one): the window that asked for it
// is on the screen first. Without a player the game goes on silently.
class DeferredSoundPlayer : public WavPlayer {
  public:
    using MakePlayer = std::function<std::unique_ptr<PreloadingSoundPlayer>()>;

    // soundFiles: what to preload once the player is made.
    DeferredSoundPlayer(MakePlayer makePlayer,
                        std::function<std::vector<std::string>()> soundFiles);

    // Makes the player and starts preloading; only the first call does anything.
    void load();
    bool loaded() const { return player_ != nullptr; }

    void play(const std::string& path, PlayMode mode) override;

  private:
    MakePlayer makePlayer_;
    std::function<std::vector<std::string>()> soundFiles_;
    bool tried_ = false;
    std::string pending_;
    std::unique_ptr<PreloadingSoundPlayer> player_;
};

// Loads the audio module from the first of these places (absolute paths) that holds a loadable
// one and makes its player; none without one. The module stays loaded: Qt's types keep static
// data in the libraries it brought.
std::unique_ptr<PreloadingSoundPlayer> loadSoundModule(
    const std::vector<std::filesystem::path>& places);

// Where the audio module of a program in this directory is: beside it (a build tree, an
// unpacked copy), then in the installed tree's library directory.
std::vector<std::filesystem::path> soundModulePlaces(const std::filesystem::path& programDirectory);

}  // namespace mirupot
