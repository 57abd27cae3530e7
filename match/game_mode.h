#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/control.h"

namespace mirupot {

// The kinds of match, one game window each. docs/adding-a-match.md says how to add one.
enum class GameMode : std::uint8_t { TimesTable, TwoByOne, TwoThreeByOne, TwoByTwo, ThreeByTwo };

// What helps a pupil who is stuck.
enum class HintKind : std::uint8_t {
    Tiles,            // tiles to count, after a wrong digit or on "ヒント"
    PartialProducts,  // the written method's two partial products, at level 1 of "レベル"
    None,
};

// How the digits of an accepted draw become multiplicand and multiplier.
enum class DrawCut : std::uint8_t {
    LastDigit,         // the last digit multiplies the digits before it: 457 is 45 x 7
    SecondDigitTwice,  // d1 d2 times d2 d2: 2345 is 23 x 33
    LastTwoDigits,     // the last two digits multiply the digits before them: 45678 is 456 x 78
};

// How a column match draws its problems; the times tables pose a fixed list instead. A draw whose
// multiplier ends in 0, or is shorter than the kind's multiplier, is rejected too.
struct DrawRule {
    std::int32_t n = 0;       // a draw runs 1..n; n itself is always rejected
    std::int32_t lowest = 0;  // smaller draws are rejected
    DrawCut cut = DrawCut::LastDigit;
};

// The computer's think time before its first digit, as a median at each fixed strength.
struct ThinkMedians {
    std::int32_t easyMs = 0;    // やさしい
    std::int32_t normalMs = 0;  // ふつう
    std::int32_t strongMs = 0;  // つよい
};

struct MatchKind {
    GameMode mode;
    WindowId window;
    std::string_view name;      // as the figures and tests name it
    std::string_view linkName;  // as a lesson's link names it (?mode=2x1)
    Control menuButton;         // the menu window's button that opens it
    std::string_view caption;   // its window's title bar
    int multiplicandDigits;     // at most
    int multiplierDigits;
    HintKind hint;
    DrawRule draw;
    ThinkMedians think;  // the computer's, when it plays the bear
};

// clang-format off
// Full-width blanks come first so that the captions sit near the middle of the title bar.
inline constexpr std::array kMatchKinds{
    MatchKind{GameMode::TimesTable, Form(7), "TimesTable", "times", Command(6),
              "　　　　　　　　　　　　　　　　　　　　"  // 20 full-width blanks
              "  MIRUPOT"
              "                               ",  // 31 blanks
              1, 1, HintKind::Tiles, {}, {6000, 4000, 2500}},
    MatchKind{GameMode::TwoByOne, Form(5), "TwoByOne", "2x1", Command(14),
              "　　　　　　　　　　　　　　　　　"  // 17 full-width blanks
              "２位数　×　１位数　　MIRUPOT　"
              "               ",  // 15 blanks
              2, 1, HintKind::None, {1000, 102, DrawCut::LastDigit}, {10000, 8000, 6000}},
    MatchKind{GameMode::TwoThreeByOne, Form(2), "TwoThreeByOne", "23x1", Command(9),
              "　　　　　　　　　　　　　　　　　"  // 17 full-width blanks
              "２，３位数　×　１位数　　MIRUPOT　"
              "               ",  // 15 blanks
              3, 1, HintKind::None, {10000, 102, DrawCut::LastDigit}, {12000, 10000, 8000}},
    MatchKind{GameMode::TwoByTwo, Form(4), "TwoByTwo", "2x2", Command(10),
              "　　　　　　　　　　　　　　　　　"  // 17 full-width blanks
              "２位数　×　2位数　　MIRUPOT　"
              "               ",  // 15 blanks
              2, 2, HintKind::PartialProducts, {10000, 1000, DrawCut::SecondDigitTwice},
              {25000, 20000, 15000}},
    MatchKind{GameMode::ThreeByTwo, Form(8), "ThreeByTwo", "3x2", Command(11),
              "　　　　　　　　　　　　　　　　　"  // 17 full-width blanks
              "３位数　×　２位数　　MIRUPOT　"
              "               ",  // 15 blanks
              3, 2, HintKind::PartialProducts, {100000, 10000, DrawCut::LastTwoDigits},
              {30000, 25000, 20000}},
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

constexpr bool windowsAndButtonsDistinct() {
    for (std::size_t i = 0; i < kMatchKinds.size(); ++i) {
        if (kMatchKinds[i].window == WindowId::Form1) return false;
        for (std::size_t j = 0; j < i; ++j) {
            if (kMatchKinds[i].window == kMatchKinds[j].window) return false;
            if (kMatchKinds[i].menuButton == kMatchKinds[j].menuButton) return false;
            if (kMatchKinds[i].linkName == kMatchKinds[j].linkName) return false;
        }
    }
    return true;
}
static_assert(windowsAndButtonsDistinct(),
              "each kind has a window, a menu button and a link name of its own, and no kind is "
              "the menu window Form1");

// The longest numbers any kind of match poses: the place lists of the column windows are this
// long.
inline constexpr int kMostMultiplicandDigits = [] {
    int most = 0;
    for (const MatchKind& kind : kMatchKinds)
        most = kind.multiplicandDigits > most ? kind.multiplicandDigits : most;
    return most;
}();
inline constexpr int kMostMultiplierDigits = [] {
    int most = 0;
    for (const MatchKind& kind : kMatchKinds)
        most = kind.multiplierDigits > most ? kind.multiplierDigits : most;
    return most;
}();
inline constexpr int kMostProductDigits = [] {
    int most = 0;
    for (const MatchKind& kind : kMatchKinds) {
        const int digits = kind.multiplicandDigits + kind.multiplierDigits;
        most = digits > most ? digits : most;
    }
    return most;
}();

constexpr WindowId windowOf(GameMode mode) {
    return kindOf(mode).window;
}

// A column kind draws its problems by its DrawRule and is played as a written multiplication;
// the times tables pose a fixed list and are chanted.
constexpr bool isColumnKind(const MatchKind& kind) {
    return kind.draw.n > 0;
}
constexpr bool isColumnKind(GameMode mode) {
    return isColumnKind(kindOf(mode));
}

}  // namespace mirupot
