#pragma once

#include <cstdint>

#include "platform/random_source.h"
#include "platform/sound_player.h"
#include "platform/window_toolkit.h"

namespace mirupot {

// What a game window needs from outside: the three platform surfaces and the one value the
// windows share, the countdown to the next spoken problem.
struct GameContext {
    WindowToolkit& toolkit;
    SoundPlayer& sound;
    RandomSource& random;
    std::int16_t& speakCountdown;
};

}  // namespace mirupot
