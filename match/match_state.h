#pragma once

#include <array>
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

struct Problem {
    std::int16_t multiplicand = 0;
    std::int16_t multiplier = 0;
    std::int16_t product = 0;
};

// The record of one game window's match. Lists are used from index 1; index 0 is never used.
// Flags hold 0 or 1 and count as set only when they equal 1.
struct MatchState {
    // All four modes.
    std::int16_t turn = 0;  // 0 = Left (cells 1-16), 1 = Right (cells 17-32)
    std::int16_t matchOver = 0;
    std::int16_t missedThisProblem = 0;
    std::int16_t problemOpen = 0;
    std::int16_t currentProduct = 0;
    std::int16_t productDigits = 0;
    std::int16_t tensDigit = 0;
    std::int16_t entryCount = 0;
    std::int16_t enteredTens = 0;
    std::array<std::int16_t, kCells + 2>
        cardNumbers{};                                 // 1..32 (33 is room the column windows keep)
    std::array<std::int16_t, kCells + 1> cardMarks{};  // 0 = open, 1000 = marked
    std::int16_t problemIndex = 0;
    std::int16_t problemsShown = 0;

    // Column modes.
    std::array<Problem, 33> problems{};
    std::array<std::int16_t, 4001> acceptedDraws{};
    std::array<std::int16_t, 4001> cellProblems{};
    std::int16_t thousandsDigit = 0;
    std::int16_t hundredsDigit = 0;
    std::int16_t enteredThousands = 0;
    std::int16_t enteredHundreds = 0;
    std::int16_t hintLevel = 0;  // TwoByTwo: 1 = partial products shown
    std::int16_t multiplierTensDigit = 0;
    std::int16_t multiplierOnesDigit = 0;

    // TimesTable.
    std::array<std::int16_t, 82> problemOrder{};  // codes 10 * a + b, 0 = empty
    std::int16_t problemCount = 0;                // entries of problemOrder this match poses
    std::int16_t multiplicand = 0;
    std::int16_t multiplier = 0;
    std::int16_t onesDigit = 0;
    std::int16_t hintState = 0;
};

inline constexpr std::int16_t kMarked = 1000;

}  // namespace mirupot
