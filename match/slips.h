#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "match/game_mode.h"
#include "match/match_state.h"

namespace mirupot {

// A wrong digit as a pupil presses it: the place (0 the ones) and the digit.
struct Slip {
    int place = 0;
    int digit = 0;
    friend constexpr bool operator==(const Slip&, const Slip&) = default;
};

// The wrong answers a pupil comes to by the slips the computer imitates: in the times tables a
// neighbouring fact (for 7 × 8: 7 × 7, 7 × 9, 6 × 8 and 8 × 8); in a column match one carry of
// the written method forgotten, or, with a two-digit multiplier, the second partial product
// added without its shift. Each once, none equal to the product.
std::vector<std::int32_t> slipAnswers(const MatchKind& kind, const Problem& problem);

// Where a pupil who believes `wrong` first presses a digit other than the product's: the highest
// place where the two differ, with `wrong`'s digit there. Nothing where they agree on every place
// of the product, or differ first at its highest place where `wrong` has no digit (nobody begins
// an answer with 0).
std::optional<Slip> slipTowards(std::int32_t product, std::int32_t wrong);

// The slips a problem offers, one for each of its slip answers that leads to one.
std::vector<Slip> slipsOf(const MatchKind& kind, const Problem& problem);

}  // namespace mirupot
