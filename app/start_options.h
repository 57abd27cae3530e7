#pragma once

#include <optional>

#include "match/game_mode.h"
#include "match/opponent_choice.h"
#include "modes/column/column_record.h"
#include "modes/times_table/dan_set.h"

namespace mirupot {

// What a teacher's launcher or link may ask for at start-up. Nothing of it is kept for the next
// start.
struct StartOptions {
    DanSet dans = DanSet::all();           // checked in the times-table window's だん menu
    Opponent opponent = Opponent::Friend;  // checked in every game window's あいて menu
    std::optional<GameMode> mode{};        // the game window opened at start, over the menu
    std::optional<HintLevel> level{};      // the レベル the kinds with partial products start at
};

}  // namespace mirupot
