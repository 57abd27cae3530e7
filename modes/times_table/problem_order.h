#pragma once

#include <array>
#include <cstdint>

#include "modes/times_table/dan_set.h"
#include "platform/random_source.h"

namespace mirupot {

// SAKUSEI's order of the problems of the chosen 段: entries 1 to dans.problemCount() hold every
// code 10 * a + b with a in dans exactly once, in the order the codes first turn up among
// random draws; the entries after them are 0.
void makeProblemOrder(std::array<std::int16_t, 82>& problemOrder, RandomSource& random,
                      DanSet dans = DanSet::all());

}  // namespace mirupot
