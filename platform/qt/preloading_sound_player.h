#pragma once

#include <string>
#include <vector>

#include "platform/wav_player.h"

namespace mirupot {

// The sound player the audio module makes: it can start loading files before they are played.
class PreloadingSoundPlayer : public WavPlayer {
  public:
    // Starts loading these files (full UTF-8 paths) and returns at once.
    virtual void preload(const std::vector<std::string>& paths) = 0;
};

// The audio module's one entry point; the caller owns the player it returns.
inline constexpr const char* kMakeSoundPlayerSymbol = "mirupot_make_sound_player";
using MakeSoundPlayer = PreloadingSoundPlayer* (*)();

}  // namespace mirupot
