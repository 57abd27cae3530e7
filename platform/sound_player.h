#pragma once

#include <cstdint>
#include <string>

namespace mirupot {

enum class PlayMode : std::uint8_t { Sync = 0, Async = 1 };

// Plays one WAV file by full path. Sync returns when the sound has ended; Async returns at
// once and is cut off by the next play. A missing or unplayable file just returns.
class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;
    virtual void play(const std::string& path, PlayMode mode) = 0;
};

}  // namespace mirupot
