#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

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

struct Problem {
    std::int16_t multiplicand = 0;
    std::int16_t multiplier = 0;
    std::int16_t product = 0;
};

// A column match's problems, numbered from 1 as the counter shows them.
inline constexpr int kColumnProblems = 32;
using ColumnProblems = std::array<Problem, kColumnProblems>;

// Where problem number n stands in a list of problems.
constexpr std::size_t problemSlot(int number) {
    return static_cast<std::size_t>(number - 1);
}

// Form4's レベル: L1 shows the partial products, L2 hides them.
enum class HintLevel : std::uint8_t { WithoutPartialProducts, PartialProducts };

// How much of the times tables' tile picture a hint shows.
enum class TileHint : std::uint8_t { None, Half, Whole };

// The next, larger hint; the whole picture stays whole.
constexpr TileHint moreOf(TileHint hint) {
    return hint == TileHint::None ? TileHint::Half : TileHint::Whole;
}

constexpr Side otherSide(Side side) {
    return side == Side::Left ? Side::Right : Side::Left;
}

// The record of one game window's match.
struct MatchState {
    // All four modes.
    Side turn = Side::Left;  // whose card a right answer marks
    bool matchOver = false;
    bool missedThisProblem = false;  // a wrong digit: the answer marks nothing
    bool problemOpen = false;
    std::int16_t currentProduct = 0;
    std::int16_t productDigits = 0;
    std::int16_t tensDigit = 0;
    std::int16_t entryCount = 0;
    std::int16_t enteredTens = 0;
    std::array<std::int16_t, kCells> cardNumbers{};  // by cellIndex
    std::array<bool, kCells> cardMarked{};           // by cellIndex
    std::int16_t problemIndex = 0;
    std::int16_t problemsShown = 0;

    // Column modes.
    ColumnProblems problems{};
    std::array<std::int16_t, kCells> cellProblems{};  // the problem number behind each cell
    std::int16_t thousandsDigit = 0;
    std::int16_t hundredsDigit = 0;
    std::int16_t enteredThousands = 0;
    std::int16_t enteredHundreds = 0;
    HintLevel hintLevel = HintLevel::WithoutPartialProducts;
    std::int16_t multiplierTensDigit = 0;
    std::int16_t multiplierOnesDigit = 0;

    // TimesTable.
    std::vector<std::int16_t> problemOrder;  // codes 10 * a + b, in the order they are posed
    std::int16_t problemCount = 0;           // the problems this match poses
    std::int16_t multiplicand = 0;
    std::int16_t multiplier = 0;
    std::int16_t onesDigit = 0;
    TileHint tileHint = TileHint::None;
};

}  // namespace mirupot
