#pragma once

#include "match/match_state.h"
#include "modes/column/column_record.h"
#include "platform/random_source.h"

namespace mirupot {

// Deals each side the products of exactly the problems it will be asked: the Left card those of
// the odd-numbered problems, the Right card those of the even-numbered ones, each card in the
// order in which its problem numbers first turn up among 2000 draws. Fills cardNumbers from the
// problems' products, and cellProblems with the problem behind each cell.
void dealColumnCards(RandomSource& random, const ColumnProblems& problems,
                     std::array<std::int16_t, kCells>& cellProblems,
                     std::array<std::int32_t, kCells>& cardNumbers);

}  // namespace mirupot
