// Whole matches against the computer, in every kind of match at every strength, as the journal
// shows them.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "match/texts.h"
#include "modes/column/places.h"
#include "opponent_bench.h"

namespace mirupot::testing {
namespace {

constexpr std::array kAllModes{GameMode::TimesTable, GameMode::TwoByOne, GameMode::TwoThreeByOne,
                               GameMode::TwoByTwo, GameMode::ThreeByTwo};
constexpr std::array kComputers{Opponent::Auto, Opponent::Easy, Opponent::Normal, Opponent::Strong};

std::vector<int> digitsOf(int value) {
    std::vector<int> digits;
    for (const char c : std::to_string(value)) digits.push_back(c - '0');
    return digits;
}

class WholeMatchAgainstTheComputer
    : public ::testing::TestWithParam<std::tuple<GameMode, Opponent>> {};

// The rabbit answers every problem right; the bear's turns are the computer's alone. Each of its
// turns: the problem posed to it, its digit buttons disabled for the pupil, the thinking shown,
// then its digits pressed on the buttons and entered through the same judging; a slip's buzzer,
// then the right answer. The match ends in the win display or the draw, and the pupil has the
// buttons back.
TEST_P(WholeMatchAgainstTheComputer, TheBearPlaysItsOwnTurnsToTheEnd) {
    const auto [mode, opponent] = GetParam();
    OpponentBench bench(mode, opponent, 11);
    ASSERT_TRUE(bench.start());
    int bearTurns = 0;
    for (int problem = 1; !bench.over() && problem <= 81; ++problem) {
        SCOPED_TRACE("problem " + std::to_string(problem));
        if (!bench.bearsTurn()) {
            EXPECT_TRUE(bench.digitsEnabled());
            EXPECT_FALSE(bench.thinkingShown());
            bench.rabbitAnswers();
            continue;
        }
        ++bearTurns;
        const Problem posed = bench.problemOnShow();
        EXPECT_TRUE(bench.digitsDisabled());
        // The times tables read the problem aloud first; then it thinks.
        if (mode == GameMode::TimesTable) {
            EXPECT_FALSE(bench.thinkingShown());
            EXPECT_EQ(bench.opponentInterval(), 0);
            ASSERT_TRUE(bench.toolkit.tick(bench.form, kProblemTimer));
        }
        EXPECT_TRUE(bench.thinkingShown());
        EXPECT_GT(bench.opponentInterval(), 0);
        const BearTurn turn = bench.letTheBearPlay();
        // The product's digits, highest first; with a slip, the right ones up to it, the wrong
        // one, then the answer again from where the entry asks for it: the highest place, but
        // for a right tens digit of the times tables, which stays.
        const std::vector<int> digits = digitsOf(posed.product);
        std::vector<int> expected = digits;
        if (turn.slipped()) {
            const auto before = static_cast<std::size_t>(turn.pressesBeforeBuzzer);
            ASSERT_GE(before, 1u);
            ASSERT_LE(before, digits.size());
            expected.assign(digits.begin(),
                            digits.begin() + static_cast<std::ptrdiff_t>(before - 1));
            expected.push_back(turn.presses[before - 1]);
            EXPECT_NE(turn.presses[before - 1], digits[before - 1]);
            const bool tensStay = mode == GameMode::TimesTable && before == 2;
            expected.insert(expected.end(), digits.begin() + (tensStay ? 1 : 0), digits.end());
        }
        EXPECT_EQ(turn.presses, expected);
        EXPECT_FALSE(bench.bearsTurn() && !bench.over());
    }
    EXPECT_TRUE(bench.over());
    EXPECT_GT(bearTurns, 0);
    EXPECT_FALSE(bench.thinkingShown());
    EXPECT_EQ(bench.opponentInterval(), 0);
    EXPECT_TRUE(bench.digitsEnabled());
}

INSTANTIATE_TEST_SUITE_P(EveryKindAndStrength, WholeMatchAgainstTheComputer,
                         ::testing::Combine(::testing::ValuesIn(kAllModes),
                                            ::testing::ValuesIn(kComputers)),
                         [](const auto& info) {
                             return windowName(windowOf(std::get<0>(info.param))) + "_" +
                                    opponentName(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace mirupot::testing
