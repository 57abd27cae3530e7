#pragma once

#include <array>

#include "match/match_state.h"

namespace mirupot {

// The 20 lines of both cards in the order they are tested: rows, columns, then diagonals.
inline constexpr std::array<std::array<int, 4>, 20> kBingoLines{{
    {1, 2, 3, 4},     {5, 6, 7, 8},     {9, 10, 11, 12},  {13, 14, 15, 16}, {17, 18, 19, 20},
    {21, 22, 23, 24}, {25, 26, 27, 28}, {29, 30, 31, 32}, {1, 5, 9, 13},    {2, 6, 10, 14},
    {3, 7, 11, 15},   {4, 8, 12, 16},   {17, 21, 25, 29}, {18, 22, 26, 30}, {19, 23, 27, 31},
    {20, 24, 28, 32}, {1, 6, 11, 16},   {4, 7, 10, 13},   {17, 22, 27, 32}, {20, 23, 26, 29},
}};

// True when some line has all four cells marked.
bool anyLineComplete(const MatchState& state);

}  // namespace mirupot
