#pragma once

#include <array>
#include <cstdint>

#include "match/match_state.h"
#include "modes/times_table/dan_set.h"
#include "platform/random_source.h"

namespace mirupot {

// Fills cells 1 to 32 with products of the chosen 段, each product equally likely, repeats
// allowed. The cards are not tied to the order of the match's problems. At least one 段
// (std::invalid_argument otherwise).
void fillTimesTableCards(std::array<std::int32_t, kCells>& cardNumbers, RandomSource& random,
                         DanSet dans = DanSet::all());

}  // namespace mirupot
