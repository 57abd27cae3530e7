#pragma once

#include <string>

#include "platform/sound_player.h"

namespace mirupot {

// Plays one WAV file by full path, with the modes of a SoundPlayer. A missing or unplayable file
// just returns.
class WavPlayer {
  public:
    virtual ~WavPlayer() = default;
    virtual void play(const std::string& path, PlayMode mode) = 0;
};

}  // namespace mirupot
