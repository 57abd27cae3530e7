#pragma once

#include <array>
#include <cstdint>

#include "match/match_state.h"
#include "platform/random_source.h"

namespace mirupot {

// Fills cells 1 to 32 with times-table products, each product equally likely, repeats allowed.
// The cards are not tied to the problems of the match.
void fillTimesTableCards(std::array<std::int16_t, kCells + 2>& cardNumbers, RandomSource& random);

}  // namespace mirupot
