#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "match/match_state.h"

namespace mirupot {

// The problems each side pressed a wrong digit on in the match on show, in the order of their
// first miss, each once. Kept only for the match: the next start empties it.
class MissedProblems {
  public:
    // No match poses more problems than the times tables' 81.
    static constexpr std::size_t kCapacity = 81;

    void clear();
    // A problem already noted for the side is not noted again.
    void note(Side side, const Problem& problem);
    std::span<const Problem> of(Side side) const;

  private:
    struct Missed {
        std::array<Problem, kCapacity> problems{};
        std::int16_t count = 0;
    };

    std::array<Missed, kCards> sides_{};
};

}  // namespace mirupot
