#pragma once

#include <cstdint>
#include <vector>

#include "modes/times_table/dan_set.h"
#include "platform/random_source.h"

namespace mirupot {

// SAKUSEI's order of the problems of the chosen 段: every code 10 * a + b with a in dans exactly
// once (dans.problemCount() of them), in the order the codes first turn up among random draws.
// At least one 段 (std::invalid_argument otherwise).
std::vector<std::int16_t> makeProblemOrder(RandomSource& random, DanSet dans = DanSet::all());

}  // namespace mirupot
