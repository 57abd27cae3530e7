/*
 * Looks through the 20 lines of both cards for one whose cells all carry a mark, reached through
 * cellIndex.
 */
#include "match/bingo_lines.h"

#include <algorithm>

namespace mirupot {

bool anyLineComplete(const MatchState& state) {
    return std::any_of(kBingoLines.begin(), kBingoLines.end(), [&](const auto& line) {
        return std::all_of(line.begin(), line.end(),
                           [&](int cell) { return state.cardMarked[cellIndex(cell)]; });
    });
}

}  // namespace mirupot
