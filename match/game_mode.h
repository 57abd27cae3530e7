#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/control.h"

namespace mirupot {

// The kinds of match, one game window each. docs/adding-a-match.md says how to add one.
enum class GameMode : std::uint8_t { TimesTable, TwoByOne, TwoThreeByOne, TwoByTwo };

// What helps a pupil who is stuck.
enum class HintKind : std::uint8_t {
    Tiles,            // tiles to count, after a wrong digit or on "ヒント"
    PartialProducts,  // the written method's two partial products, at level 1 of "レベル"
    None,
};

// How the digits of an accepted draw become multiplicand and multiplier.
enum class DrawCut : std::uint8_t {
    LastDigit,        // the last digit multiplies the digits before it: 457 is 45 x 7
    SecondDigitTwice  // d1 d2 times d2 d2: 2345 is 23 x 33
};

// How a column match draws its problems; the times tables pose a fixed list instead.
struct DrawRule {
    int n = 0;       // a draw runs 1..n; n itself is always rejected
    int lowest = 0;  // smaller draws are rejected
    DrawCut cut = DrawCut::LastDigit;
};

struct MatchKind {
    GameMode mode;
    WindowId window;
    std::string_view name;     // as the figures and tests name it
    Control menuButton;        // the menu window's button that opens it
    std::string_view caption;  // its window's title bar
    int multiplicandDigits;    // at most
    int multiplierDigits;
    HintKind hint;
    DrawRule draw;
};

// clang-format off
// Full-width blanks come first so that the captions sit near the middle of the title bar.
inline constexpr std::array kMatchKinds{
    MatchKind{GameMode::TimesTable, WindowId::Form7, "TimesTable", Command(6),
              "　　　　　　　　　　　　　　　　　　　　"  // 20 full-width blanks
              "  MIRUPOT"
              "                               ",  // 31 blanks
              1, 1, HintKind::Tiles, {}},
    MatchKind{GameMode::TwoByOne, WindowId::Form5, "TwoByOne", Command(14),
              "　　　　　　　　　　　　　　　　　"  // 17 full-width blanks
              "２位数　×　１位数　　MIRUPOT　"
              "               ",  // 15 blanks
              2, 1, HintKind::None, {1000, 102, DrawCut::LastDigit}},
    MatchKind{GameMode::TwoThreeByOne, WindowId::Form2, "TwoThreeByOne", Command(9),
              "　　　　　　　　　　　　　　　　　"  // 17 full-width blanks
              "２，３位数　×　１位数　　MIRUPOT　"
              "               ",  // 15 blanks
              3, 1, HintKind::None, {10000, 102, DrawCut::LastDigit}},
    MatchKind{GameMode::TwoByTwo, WindowId::Form4, "TwoByTwo", Command(10),
              "　　　　　　　　　　　　　　　　　"  // 17 full-width blanks
              "２位数　×　2位数　　MIRUPOT　"
              "               ",  // 15 blanks
              2, 2, HintKind::PartialProducts, {10000, 1000, DrawCut::SecondDigitTwice}},
};
// clang-format on

constexpr const MatchKind& kindOf(GameMode mode) {
    return kMatchKinds[static_cast<std::size_t>(mode)];
}

// Every mode, in the order of the enum: a mode's index here is its value.
inline constexpr std::array<GameMode, kMatchKinds.size()> kGameModes = [] {
    std::array<GameMode, kMatchKinds.size()> modes{};
    for (std::size_t i = 0; i < modes.size(); ++i) modes[i] = kMatchKinds[i].mode;
    return modes;
}();

constexpr bool rowsInEnumOrder() {
    for (std::size_t i = 0; i < kMatchKinds.size(); ++i) {
        if (static_cast<std::size_t>(kMatchKinds[i].mode) != i) return false;
    }
    return true;
}
static_assert(rowsInEnumOrder(), "kMatchKinds holds one row per mode, in the order of the enum");
static_assert(kWindowCount == 1 + kGameModes.size(), "the menu window and one window per mode");

constexpr WindowId windowOf(GameMode mode) {
    return kindOf(mode).window;
}

}  // namespace mirupot
