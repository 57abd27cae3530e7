#pragma once

#include <cstdint>

#include "platform/sound.h"

namespace mirupot {

enum class PlayMode : std::uint8_t { Sync = 0, Async = 1 };

// Sounds the cues and words the game asks for, in the voice it has. Sync returns when the sound
// has ended; Async returns at once and is cut off by the next play. A sound it cannot make just
// returns.
class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;
    virtual void play(Sound sound, PlayMode mode) = 0;
};

}  // namespace mirupot
