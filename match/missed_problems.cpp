/*
 * Keeps each side's missed problems in a fixed array with a count; adding, reading and emptying
 * all go by that count.
 */
#include "match/missed_problems.h"

#include <algorithm>

namespace mirupot {

namespace {

constexpr std::size_t slotOf(Side side) {
    return side == Side::Left ? 0 : 1;
}

// The order of the factors matters: 7 × 8 and 8 × 7 are two entries.
bool sameProblem(const Problem& a, const Problem& b) {
    return a.multiplicand == b.multiplicand && a.multiplier == b.multiplier;
}

}  // namespace

void MissedProblems::clear() {
    // Old entries stay in the array, but of() ends at count.
    for (Missed& side : sides_) side.count = 0;
}

void MissedProblems::note(Side side, const Problem& problem) {
    Missed& missed = sides_[slotOf(side)];
    const std::span<const Problem> noted = of(side);
    if (std::any_of(noted.begin(), noted.end(),
                    [&](const Problem& p) { return sameProblem(p, problem); }))
        return;
    // A full list drops further problems, which keeps the index below within the array.
    if (static_cast<std::size_t>(missed.count) == kCapacity) return;
    missed.problems[static_cast<std::size_t>(missed.count)] = problem;
    ++missed.count;
}

std::span<const Problem> MissedProblems::of(Side side) const {
    const Missed& missed = sides_[slotOf(side)];
    return std::span<const Problem>(missed.problems).first(static_cast<std::size_t>(missed.count));
}

}  // namespace mirupot
