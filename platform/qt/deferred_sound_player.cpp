#include "platform/qt/deferred_sound_player.h"

#include <QtGlobal>
#include <system_error>

#include "platform/qt/program_directory.h"

namespace mirupot {

namespace {

constexpr const char* kModuleFile = "libmirupot-sound.so";

}  // namespace

DeferredSoundPlayer::DeferredSoundPlayer(std::vector<std::filesystem::path> modules,
                                         std::function<std::vector<std::string>()> soundFiles)
    : modules_(std::move(modules)), soundFiles_(std::move(soundFiles)) {}

// The player goes before the library: its code is in there. The library itself stays mapped,
// as Qt's types keep static data in the libraries it brought.
DeferredSoundPlayer::~DeferredSoundPlayer() {
    player_.reset();
}

void DeferredSoundPlayer::load() {
    if (tried_) return;
    tried_ = true;
    std::error_code error;
    for (const auto& module : modules_) {
        if (!std::filesystem::exists(module, error)) continue;
        // A full path, so that no search path decides which file is loaded.
        library_.setFileName(QString::fromStdString(utf8FromPath(module)));
        if (!library_.load()) {
            qWarning("mirupot: the audio module does not load: %s",
                     qPrintable(library_.errorString()));
            continue;
        }
        const auto make =
            reinterpret_cast<MakeSoundPlayer>(library_.resolve(kMakeSoundPlayerSymbol));
        if (make == nullptr) continue;
        player_.reset(make());
        player_->preload(soundFiles_());
        return;
    }
    qWarning("mirupot: no audio module, so no sound");
}

void DeferredSoundPlayer::play(const std::string& path, PlayMode mode) {
    load();
    if (player_) player_->play(path, mode);
}

std::vector<std::filesystem::path> soundModuleCandidates(
    const std::filesystem::path& programDirectory) {
    return {programDirectory / kModuleFile,
            (programDirectory / MIRUPOT_MODULE_DIR_FROM_BIN / kModuleFile).lexically_normal()};
}

}  // namespace mirupot
