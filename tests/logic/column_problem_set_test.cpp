/*
 * Checks how a random draw is cut into a written multiplication problem or rejected, and how a
 * rejected draw is replaced. The first tests call problemFromDraw directly, over a table and over
 * whole ranges of draws. Later ones queue scripted draws on a ColumnBoard before start() and read
 * its captions, or hand makeProblemSet a random source that records its calls. The last fills sets
 * from the clock source, where draws can't be foreseen, so it checks ranges and products.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "column_board.h"
#include "match/board_controls.h"
#include "modes/column/column_controls.h"
#include "modes/column/problem_set.h"
#include "platform/clock_random_source.h"
#include "support/scripted_random.h"

namespace mirupot {
namespace {

using testing::ColumnBoard;
using testing::drawRangeOf;
using testing::ScriptedRandom;

struct DrawCase {
    GameMode mode;
    int draw;
    std::optional<Problem> problem;  // nullopt: rejected
};

using testing::modeName;

// The product is worked out here, so a table row can't state one that disagrees with its factors.
// It stays an int because 999 x 99 = 98901 would not fit the 16 bits of the factors.
constexpr Problem P(int multiplicand, int multiplier) {
    return {static_cast<std::int16_t>(multiplicand), static_cast<std::int16_t>(multiplier),
            multiplicand * multiplier};
}

// For a one-digit multiplier the last digit is cut off: 457 gives 45 x 7. TwoByTwo takes the first
// two digits and doubles the second for the multiplier, so 2345 gives 23 x 33 and the 45 goes
// unused. The rows sit around the borders: 101 is rejected although 111 and 1001 also end in 1,
// and 102 is accepted.
const DrawCase kDrawCases[] = {
    {GameMode::TwoByOne, 101, std::nullopt},
    {GameMode::TwoByOne, 110, std::nullopt},
    {GameMode::TwoByOne, 100, std::nullopt},
    {GameMode::TwoByOne, 990, std::nullopt},
    {GameMode::TwoByOne, 1000, std::nullopt},
    {GameMode::TwoByOne, 102, P(10, 2)},
    {GameMode::TwoByOne, 999, P(99, 9)},
    {GameMode::TwoByOne, 111, P(11, 1)},
    {GameMode::TwoByOne, 457, P(45, 7)},
    {GameMode::TwoThreeByOne, 999, P(99, 9)},
    {GameMode::TwoThreeByOne, 1001, P(100, 1)},
    {GameMode::TwoThreeByOne, 9999, P(999, 9)},
    {GameMode::TwoThreeByOne, 1258, P(125, 8)},
    {GameMode::TwoThreeByOne, 102, P(10, 2)},
    {GameMode::TwoThreeByOne, 101, std::nullopt},
    {GameMode::TwoThreeByOne, 5000, std::nullopt},
    {GameMode::TwoThreeByOne, 1010, std::nullopt},
    {GameMode::TwoThreeByOne, 10000, std::nullopt},
    {GameMode::TwoByTwo, 1100, P(11, 11)},
    {GameMode::TwoByTwo, 9999, P(99, 99)},
    {GameMode::TwoByTwo, 2345, P(23, 33)},
    {GameMode::TwoByTwo, 4712, P(47, 77)},
    {GameMode::TwoByTwo, 5500, P(55, 55)},
    {GameMode::TwoByTwo, 999, std::nullopt},
    {GameMode::TwoByTwo, 2000, std::nullopt},
    {GameMode::TwoByTwo, 9050, std::nullopt},
    {GameMode::TwoByTwo, 10000, std::nullopt},
    // Three digits times the last two: a multiplier ending in 0 or below 10 is rejected.
    {GameMode::ThreeByTwo, 10011, P(100, 11)},
    {GameMode::ThreeByTwo, 99999, P(999, 99)},
    {GameMode::ThreeByTwo, 45678, P(456, 78)},
    {GameMode::ThreeByTwo, 12319, P(123, 19)},
    {GameMode::ThreeByTwo, 10010, std::nullopt},
    {GameMode::ThreeByTwo, 45690, std::nullopt},
    {GameMode::ThreeByTwo, 45600, std::nullopt},
    {GameMode::ThreeByTwo, 45609, std::nullopt},
    {GameMode::ThreeByTwo, 9999, std::nullopt},
    {GameMode::ThreeByTwo, 100000, std::nullopt},
};

TEST(ColumnProblemSet, EachDrawIsCutOrRejectedByItsModesRule) {
    for (const DrawCase& c : kDrawCases) {
        SCOPED_TRACE(modeName(c.mode) + " draw " + std::to_string(c.draw));
        const std::optional<Problem> problem = problemFromDraw(c.mode, c.draw);
        // Must be an ASSERT: were only one side empty, the lines below would read through an empty
        // optional.
        ASSERT_EQ(problem.has_value(), c.problem.has_value());
        if (!problem) continue;
        EXPECT_EQ(problem->multiplicand, c.problem->multiplicand);
        EXPECT_EQ(problem->multiplier, c.problem->multiplier);
        EXPECT_EQ(problem->product, c.problem->product);
    }
}

// Over every draw: multiplicands 100 to 999, multipliers 11 to 99 that do not end in 0, each pair
// from exactly one draw; the products reach five digits.
TEST(ColumnProblemSet, ThreeByTwoPosesEveryThreeByTwoDigitProblemWithoutAZeroPartialProduct) {
    int accepted = 0;
    int fiveDigits = 0;
    // Starts far below the first accepted draw and runs one past the last five-digit number, so
    // both ends of the rejection rule are crossed.
    for (int draw = 1; draw <= 100000; ++draw) {
        const std::optional<Problem> problem = problemFromDraw(GameMode::ThreeByTwo, draw);
        if (!problem) continue;
        ++accepted;
        ASSERT_GE(problem->multiplicand, 100) << draw;
        ASSERT_LE(problem->multiplicand, 999) << draw;
        ASSERT_GE(problem->multiplier, 11) << draw;
        ASSERT_NE(problem->multiplier % 10, 0) << draw;
        ASSERT_EQ(problem->product, problem->multiplicand * problem->multiplier) << draw;
        if (problem->product >= 10000) ++fiveDigits;
    }
    // 11 to 99 are 89 numbers; the eight from 20 to 90 that end in 0 drop out, leaving 81
    // multipliers for each of 900 multiplicands.
    EXPECT_EQ(accepted, 900 * 81);
    EXPECT_GT(fiveDigits, accepted / 2);
}

// With a second digit of 0 the doubled multiplier would be 00. The lowest and highest leading
// digits are tried with every pair of last digits, which must make no difference.
TEST(ColumnProblemSet, TwoByTwoRejectsEveryDrawWithSecondDigitZero) {
    for (int draw = 1000; draw <= 1099; ++draw)
        EXPECT_FALSE(problemFromDraw(GameMode::TwoByTwo, draw)) << draw;
    for (int draw = 9000; draw <= 9099; ++draw)
        EXPECT_FALSE(problemFromDraw(GameMode::TwoByTwo, draw)) << draw;
}

// The problem a pupil is shown first comes from the first draw the mode accepts.
struct FirstProblemCase {
    GameMode mode;
    // Queued in this order; every draw before the last is one the mode rejects, so the captions
    // must come from the last.
    std::vector<int> draws;
    // A one-digit multiplier is shown with a blank before it, as " 2". In the two-digit modes the
    // same label holds just the tens digit, so 23 x 33 shows "3".
    std::string label38, label33, label34, label39;
};

const FirstProblemCase kFirstProblemCases[] = {
    {GameMode::TwoByOne, {101, 110, 1000, 102}, "", "1", "0", " 2"},
    {GameMode::TwoByOne, {999}, "", "9", "9", " 9"},
    {GameMode::TwoThreeByOne, {5000, 10000, 1001}, "1", "0", "0", " 1"},
    {GameMode::TwoThreeByOne, {9999}, "9", "9", "9", " 9"},
    {GameMode::TwoByTwo, {1000, 1099, 1050, 2345}, "", "2", "3", "3"},
    {GameMode::TwoByTwo, {1100}, "", "1", "1", "1"},
    {GameMode::ThreeByTwo, {10010, 45600, 9999, 99999}, "9", "9", "9", "9"},
};

TEST(ColumnProblemSet, RejectedDrawsAreDrawnAgainBeforeTheFirstProblemIsShown) {
    for (const FirstProblemCase& c : kFirstProblemCases) {
        SCOPED_TRACE(modeName(c.mode) + " first draw " + std::to_string(c.draws.front()));
        ColumnBoard board(c.mode);
        // The draws have to be queued before start(), because the first problem is already on the
        // board when it returns.
        for (const int draw : c.draws) board.random.queueDraw(draw, drawRangeOf(c.mode));
        board.start();
        EXPECT_EQ(board.caption(kMultiplicandHundreds), c.label38);
        EXPECT_EQ(board.caption(kMultiplicandTens), c.label33);
        EXPECT_EQ(board.caption(kMultiplicandOnes), c.label34);
        EXPECT_EQ(board.caption(kMultiplier), c.label39);
    }
}

// Counts what the problem set asks of its random source, in order.
class TracingRandom : public RandomSource {
  public:
    // Keeps a reference only, so the wrapped source must outlive this object.
    explicit TracingRandom(RandomSource& inner) : inner_(inner) {}
    void reseed() override {
        trace += 'R';
        inner_.reseed();
    }
    float next() override {
        trace += 'N';
        return inner_.next();
    }
    std::string trace;

  private:
    RandomSource& inner_;
};

TEST(ColumnProblemSet, EveryDrawHasItsOwnReseedRejectedOnesToo) {
    for (const GameMode mode : {GameMode::TwoByOne, GameMode::TwoThreeByOne, GameMode::TwoByTwo}) {
        SCOPED_TRACE(modeName(mode));
        ScriptedRandom scripted;
        const int n = drawRangeOf(mode);
        // The first two draws hold a rejected one for each mode: 101 for the one-digit
        // multipliers, 1000 for TwoByTwo. The trace therefore covers a retry as well.
        for (const int draw : {101, 1000, 110, 10000, 1050}) scripted.queueDraw(draw, n);
        TracingRandom random(scripted);
        ColumnProblems problems{};
        makeProblemSet(mode, random, problems);
        // front() and back() below need a string that isn't empty.
        ASSERT_FALSE(random.trace.empty());
        EXPECT_EQ(random.trace.front(), 'R');
        // With no NN and no RR, an R in front and an N at the end, the trace can only be RNRN and
        // so on: one reseed directly before each number.
        EXPECT_EQ(random.trace.find("NN"), std::string::npos) << random.trace;
        EXPECT_EQ(random.trace.find("RR"), std::string::npos) << random.trace;
        EXPECT_EQ(random.trace.back(), 'N');
    }
}

// A repeated problem is kept, not drawn again. As both look the same on the board, the counter "
// 2" is what shows that the right answer moved the match on.
TEST(ColumnProblemSet, TwoEqualDrawsGiveTwoEqualProblems) {
    ColumnBoard board(GameMode::TwoByOne);
    board.queueProblems({{12, 3}, {12, 3}});
    board.start();
    EXPECT_EQ(board.column().problems[problemSlot(1)].product, 36);
    EXPECT_EQ(board.column().problems[problemSlot(2)].product, 36);
    board.answerRight();
    EXPECT_EQ(board.caption(kMultiplicandTens), "1");
    EXPECT_EQ(board.caption(kMultiplicandOnes), "2");
    EXPECT_EQ(board.caption(kMultiplier), " 3");
    EXPECT_EQ(board.caption(kProblemCounter), " 2");
}

// Whatever the clock gives, every problem is one the mode can pose.
TEST(ColumnProblemSet, RealRandomSetsStayInsideTheirModesRange) {
    struct Range {
        GameMode mode;
        int lowestMultiplicand, highestMultiplicand;
    };
    ClockRandomSource random;
    // TwoByTwo starts at 11, not 10, because a second digit of 0 is rejected.
    for (const Range range :
         {Range{GameMode::TwoByOne, 10, 99}, Range{GameMode::TwoThreeByOne, 10, 999},
          Range{GameMode::TwoByTwo, 11, 99}}) {
        SCOPED_TRACE(modeName(range.mode));
        for (int set = 0; set < 300; ++set) {
            ColumnProblems problems{};
            makeProblemSet(range.mode, random, problems);
            for (const Problem& p : problems) {
                ASSERT_GE(p.multiplicand, range.lowestMultiplicand);
                ASSERT_LE(p.multiplicand, range.highestMultiplicand);
                ASSERT_EQ(p.product, p.multiplicand * p.multiplier);
                ASSERT_GE(p.multiplier, 1);
                if (range.mode == GameMode::TwoByTwo) {
                    // Eleven times the ones digit is that digit written twice: 45 goes with 55.
                    ASSERT_EQ(p.multiplier, 11 * (p.multiplicand % 10)) << p.multiplicand;
                    ASSERT_NE(p.multiplicand % 10, 0);
                } else {
                    ASSERT_LE(p.multiplier, 9);
                }
            }
        }
    }
}

}  // namespace
}  // namespace mirupot
