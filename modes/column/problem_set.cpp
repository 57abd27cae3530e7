/*
 * Turns random draws into multiplication problems. problemFromDraw cuts one number into
 * multiplicand and multiplier by the mode's rule or refuses it, and makeProblemSet keeps drawing
 * until each slot has an accepted problem.
 */
#include "modes/column/problem_set.h"

#include "modes/column/places.h"

namespace mirupot {

std::optional<Problem> problemFromDraw(GameMode mode, std::int32_t draw) {
    const MatchKind& kind = kindOf(mode);
    const DrawRule& rule = kind.draw;
    // The upper bound is exclusive: a draw equal to n is refused, one equal to lowest goes on.
    if (draw >= rule.n || draw < rule.lowest) return std::nullopt;

    std::int32_t multiplicand = 0;
    std::int32_t multiplier = 0;
    switch (rule.cut) {
        case DrawCut::LastDigit:
            multiplicand = draw / 10;
            multiplier = draw % 10;
            break;
        // The multiplier repeats the hundreds digit: draw 4371 gives 43 x 33 = 1419, and its last
        // two digits play no part.
        case DrawCut::SecondDigitTwice: {
            const std::int32_t secondDigit = draw / 100 % 10;
            multiplicand = draw / 100;
            multiplier = 11 * secondDigit;
            break;
        }
        case DrawCut::LastTwoDigits:
            multiplicand = draw / 100;
            multiplier = draw % 100;
            break;
    }
    // A partial product of 0 helps nobody, and 07 is no two-digit multiplier.
    if (multiplier % 10 == 0 || multiplier < placeValue(kind.multiplierDigits - 1))
        return std::nullopt;
    return Problem{static_cast<std::int16_t>(multiplicand), static_cast<std::int16_t>(multiplier),
                   multiplicand * multiplier};
}

void makeProblemSet(GameMode mode, RandomSource& random, ColumnProblems& problems) {
    const std::int32_t n = drawRuleOf(mode).n;
    for (Problem& slot : problems) {
        std::optional<Problem> problem;
        // Slots are not compared with each other, so a problem may occur twice in a match.
        while (!problem) {
            random.reseed();
            problem = problemFromDraw(mode, drawFrom(random, n));
        }
        slot = *problem;
    }
}

}  // namespace mirupot
