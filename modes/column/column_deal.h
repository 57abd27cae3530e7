#pragma once

#include "match/match_state.h"
#include "platform/random_source.h"

namespace mirupot {

// Deals each side the products of exactly the problems it will be asked: the Left card those of
// the odd-numbered problems, the Right card those of the even-numbered ones, each card in the
// order in which its problem numbers first turn up among 2000 draws. Reads state.problems; fills
// cardNumbers, and cellProblems with the problem behind each cell.
void dealColumnCards(RandomSource& random, MatchState& state);

}  // namespace mirupot
