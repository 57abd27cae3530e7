#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "match/game_mode.h"
#include "match/match_state.h"
#include "platform/random_source.h"

namespace mirupot {

inline constexpr int kColumnProblems = 32;

// How the digits of an accepted draw become multiplicand and multiplier.
enum class DrawCut : std::uint8_t {
    LastDigit,        // the last digit multiplies the digits before it: 457 is 45 x 7
    SecondDigitTwice  // d1 d2 times d2 d2: 2345 is 23 x 33
};

struct DrawRule {
    GameMode mode;
    int n;       // a draw runs 1..n; n itself is always rejected
    int lowest;  // smaller draws are rejected
    DrawCut cut;
};

inline constexpr std::array<DrawRule, 3> kDrawRules{{
    {GameMode::TwoByOne, 1000, 102, DrawCut::LastDigit},
    {GameMode::TwoThreeByOne, 10000, 102, DrawCut::LastDigit},
    {GameMode::TwoByTwo, 10000, 1000, DrawCut::SecondDigitTwice},
}};

constexpr const DrawRule& drawRuleOf(GameMode mode) {
    for (const DrawRule& rule : kDrawRules) {
        if (rule.mode == mode) return rule;
    }
    return kDrawRules.front();
}

// The problem a draw gives in a mode, or nothing when the mode rejects the draw.
std::optional<Problem> problemFromDraw(GameMode mode, int draw);

// Problems 1..32 of a match, each from its own draw, the random source reseeded before every draw
// (rejected ones included).
void makeProblemSet(GameMode mode, RandomSource& random,
                    std::array<Problem, kColumnProblems + 1>& problems);

}  // namespace mirupot
