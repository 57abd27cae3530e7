#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "match/game_mode.h"
#include "match/match_state.h"
#include "modes/column/column_record.h"
#include "platform/random_source.h"

namespace mirupot {

constexpr const DrawRule& drawRuleOf(GameMode mode) {
    return kindOf(mode).draw;
}

// The problem a draw gives in a mode, or nothing when the mode rejects the draw.
std::optional<Problem> problemFromDraw(GameMode mode, std::int32_t draw);

// The 32 problems of a match, each from its own draw, the random source reseeded before every draw
// (rejected ones included).
void makeProblemSet(GameMode mode, RandomSource& random, ColumnProblems& problems);

}  // namespace mirupot
