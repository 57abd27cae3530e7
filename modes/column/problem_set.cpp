/*
 * Turns random draws into multiplication problems. problemFromDraw cuts one number into two
 * factors by the mode's rule, and makeProblemSet draws again until each slot has an accepted one.
 * Slots are not compared, so a problem may repeat.
 */
#include "modes/column/problem_set.h"

namespace mirupot {

namespace {

constexpr std::int16_t int16(int value) {
    return static_cast<std::int16_t>(value);
}

}  // namespace

std::optional<Problem> problemFromDraw(GameMode mode, int draw) {
    const DrawRule& rule = drawRuleOf(mode);
    // The lower bound is itself accepted, while n is refused.
    if (draw >= rule.n || draw < rule.lowest) return std::nullopt;

    int multiplicand = 0;
    int multiplier = 0;
    switch (rule.cut) {
        case DrawCut::LastDigit:
            multiplicand = draw / 10;
            multiplier = draw % 10;
            break;
        case DrawCut::SecondDigitTwice: {
            // A draw of 6352 gives multiplicand 63 and multiplier 33; its last two digits have no
            // effect.
            const int secondDigit = draw / 100 % 10;
            multiplicand = draw / 100;
            multiplier = 11 * secondDigit;
            break;
        }
    }
    if (multiplier == 0) return std::nullopt;
    return Problem{int16(multiplicand), int16(multiplier), int16(multiplicand * multiplier)};
}

void makeProblemSet(GameMode mode, RandomSource& random, ColumnProblems& problems) {
    const int n = drawRuleOf(mode).n;
    for (Problem& slot : problems) {
        std::optional<Problem> problem;
        while (!problem) {
            random.reseed();
            problem = problemFromDraw(mode, drawFrom(random, n));
        }
        slot = *problem;
    }
}

}  // namespace mirupot
