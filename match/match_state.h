#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace mirupot {

// The two sides of a match, held as turn 0 and 1: Left, the rabbit, moves first; Right is the
// bear.
enum class Side : std::uint8_t { Left, Right };

inline constexpr int kCellsPerCard = 16;
inline constexpr int kCards = 2;
// The record counts the cells of both cards together: 1 to 16 Left, 17 to 32 Right.
inline constexpr int kFirstCell = 1;
inline constexpr int kCells = kCards * kCellsPerCard;

constexpr int firstCellOf(Side side) {
    return side == Side::Left ? kFirstCell : kFirstCell + kCellsPerCard;
}

// Where a cell's entry stands in the card lists, which start with cell kFirstCell.
constexpr std::size_t cellIndex(int number) {
    return static_cast<std::size_t>(number - kFirstCell);
}

// The products of the longest kinds reach five digits (999 x 99 = 98,901): wider than 16 bits.
struct Problem {
    std::int16_t multiplicand = 0;
    std::int16_t multiplier = 0;
    std::int32_t product = 0;
};

// Where problem number n stands in a list of problems.
constexpr std::size_t problemSlot(int number) {
    return static_cast<std::size_t>(number - 1);
}

constexpr Side otherSide(Side side) {
    return side == Side::Left ? Side::Right : Side::Left;
}

// The record of one game window's match, as far as every kind of match keeps it; each family of
// windows keeps the rest of its own (ColumnRecord, TimesTableRecord).
struct MatchState {
    Side turn = Side::Left;  // whose card a right answer marks
    bool matchOver = false;
    bool missedThisProblem = false;  // a wrong digit: the answer marks nothing
    bool problemOpen = false;
    std::int32_t currentProduct = 0;
    std::int16_t productDigits = 0;
    std::int16_t entryCount = 0;                     // presses taken on the answer
    std::array<std::int32_t, kCells> cardNumbers{};  // by cellIndex
    std::array<bool, kCells> cardMarked{};           // by cellIndex
    std::int16_t problemIndex = 0;
    std::int16_t problemsShown = 0;
};

}  // namespace mirupot
