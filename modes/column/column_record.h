#pragma once

#include <array>
#include <cstdint>

#include "match/game_mode.h"
#include "match/match_state.h"

namespace mirupot {

// A column match's problems, numbered from 1 as the counter shows them.
inline constexpr int kColumnProblems = 32;
using ColumnProblems = std::array<Problem, kColumnProblems>;

// The レベル of the column windows with partial products: L1 shows them, L2 hides them.
enum class HintLevel : std::uint8_t { WithoutPartialProducts, PartialProducts };
// The レベル each match starts at, unless a lesson says otherwise.
inline constexpr HintLevel kStartLevel = HintLevel::WithoutPartialProducts;

// What a column window keeps of its match beside the shared record. Places count from the ones,
// place 0, up to the longest product any kind poses.
struct ColumnRecord {
    ColumnProblems problems{};
    std::array<std::int16_t, kCells> cellProblems{};  // the problem number behind each cell
    // The product's digit in each place above the ones, as the entry expects it. A place the
    // product does not reach keeps an older digit, which the entry never asks for.
    std::array<std::int16_t, kMostProductDigits> productDigit{};
    // The value of each accepted place: its digit times the place's value.
    std::array<std::int32_t, kMostProductDigits> entered{};
    HintLevel hintLevel = HintLevel::WithoutPartialProducts;
    // The multiplier on show, by place.
    std::array<std::int16_t, kMostMultiplierDigits> multiplierDigit{};
};

}  // namespace mirupot
