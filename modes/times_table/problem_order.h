#pragma once

#include <array>
#include <cstdint>

#include "platform/random_source.h"

namespace mirupot {

// SAKUSEI's order of the 81 problems: entries 1 to 81 hold every code 10 * a + b exactly once,
// in the order the codes first turn up among random draws.
void makeProblemOrder(std::array<std::int16_t, 82>& problemOrder, RandomSource& random);

}  // namespace mirupot
