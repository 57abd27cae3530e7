/*
 * Keeps at most one asynchronous sound until the real player exists, then forwards each play to
 * it. load() makes the player, preloads the files and starts the waiting sound; a synchronous play
 * runs load() itself first. When no player can be made, plays do nothing.
 */
#include "platform/qt/deferred_sound_player.h"

#include <QtGlobal>
#include <utility>

#include "platform/qt/program_module.h"

namespace mirupot {

namespace {

constexpr const char* kModuleFile = "libmirupot-sound.so";

}  // namespace

DeferredSoundPlayer::DeferredSoundPlayer(MakePlayer makePlayer,
                                         std::function<std::vector<std::string>()> soundFiles)
    : makePlayer_(std::move(makePlayer)), soundFiles_(std::move(soundFiles)) {}

void DeferredSoundPlayer::load() {
    if (tried_) return;
    // Set before the attempt, so a failed one is not repeated and later plays are dropped, not
    // kept.
    tried_ = true;
    player_ = makePlayer_();
    if (!player_) {
        pending_.clear();
        return;
    }
    player_->preload(soundFiles_());
    if (!pending_.empty()) player_->play(std::exchange(pending_, {}), PlayMode::Async);
}

void DeferredSoundPlayer::play(const std::string& path, PlayMode mode) {
    if (!tried_ && mode == PlayMode::Async) {
        pending_ = path;
        return;
    }
    // Cleared first, or load() would start the older waiting sound just before this one.
    pending_.clear();
    load();
    if (player_) player_->play(path, mode);
}

std::unique_ptr<PreloadingSoundPlayer> loadSoundModule(
    const std::vector<std::filesystem::path>& places) {
    if (const auto make = reinterpret_cast<MakeSoundPlayer>(
            loadModuleEntry(places, kMakeSoundPlayerSymbol, "audio")))
        return std::unique_ptr<PreloadingSoundPlayer>(make());
    qWarning("mirupot: no audio module, so no sound");
    return nullptr;
}

std::vector<std::filesystem::path> soundModulePlaces(
    const std::filesystem::path& programDirectory) {
    return modulePlaces(programDirectory, kModuleFile);
}

}  // namespace mirupot
