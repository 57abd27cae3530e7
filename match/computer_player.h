#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "match/game_mode.h"
#include "match/match_state.h"
#include "match/opponent_strength.h"
#include "match/slips.h"
#include "platform/random_source.h"

namespace mirupot {

// What the computer decides when it plays the bear: for each of its problems whether it slips,
// where and to which digit, and how long it thinks and waits between its presses. It presses
// nothing and waits for nothing itself; the window does (GameWindow), with its timer.
class ComputerPlayer {
  public:
    // A new match at a strength. Its problems say how often the computer slips on each: so that
    // its answers come to the strength's accuracy over them, the slip-prone ones (in the times
    // tables the 6 to 9 段, twice as often) take more of its slips, and a problem that offers no
    // slip (no carry to forget) none.
    void startMatch(const MatchKind& kind, const Strength& strength,
                    std::span<const Problem> problems);
    // A problem of the bear's: whether this answer will slip, and how.
    void takeProblem(const Problem& problem, RandomSource& random);
    // The digit it presses for the place the entry asks for (0: the ones): the product's, or the
    // slip's once, at its place.
    int digitFor(int place);
    // The slip still to come on the problem; nothing once pressed or when it answers right.
    std::optional<Slip> slip() const { return slip_; }

    // Its waits, each drawn from the match's random source.
    std::int32_t thinkMs(RandomSource& random) const;
    std::int32_t gapMs(RandomSource& random) const;
    std::int32_t retryMs(RandomSource& random) const;

    const Strength& strength() const { return strength_; }

  private:
    double slipWeight(const Problem& problem) const;

    const MatchKind* kind_ = &kMatchKinds.front();
    Strength strength_{};
    double meanWeight_ = 0;
    Problem problem_{};
    std::optional<Slip> slip_;
};

}  // namespace mirupot
