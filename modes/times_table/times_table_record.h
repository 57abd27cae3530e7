#pragma once

#include <cstdint>
#include <vector>

namespace mirupot {

// How much of the times tables' tile picture a hint shows.
enum class TileHint : std::uint8_t { None, Half, Whole };

// The next, larger hint; the whole picture stays whole.
constexpr TileHint moreOf(TileHint hint) {
    return hint == TileHint::None ? TileHint::Half : TileHint::Whole;
}

// What the times-table window keeps of its match beside the shared record.
struct TimesTableRecord {
    std::vector<std::int16_t> problemOrder;  // codes 10 * a + b, in the order they are posed
    std::int16_t problemCount = 0;           // the problems this match poses
    std::int16_t multiplicand = 0;
    std::int16_t multiplier = 0;
    // The product's digits; for a one-digit product tensDigit keeps an older value, never read.
    std::int16_t tensDigit = 0;
    std::int16_t onesDigit = 0;
    std::int16_t enteredTens = 0;  // 10 x the accepted tens digit
    TileHint tileHint = TileHint::None;
};

}  // namespace mirupot
