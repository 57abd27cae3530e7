#pragma once

#include <string_view>

#include "match/game_mode.h"
#include "platform/layout.h"

namespace mirupot {

// The frame every window of the game shares, menu included: twips.
inline constexpr int kClientWidth = 9480;
inline constexpr int kClientHeight = 5430;
inline constexpr int kScreenLeft = 60;

// A game window as built before its first handler runs.
WindowLayout gameLayout(GameMode mode);

}  // namespace mirupot
