#include "modes/column/column_deal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "column_board.h"
#include "match/board_controls.h"
#include "match/texts.h"
#include "modes/column/problem_set.h"
#include "platform/clock_random_source.h"
#include "support/scripted_random.h"

namespace mirupot {
namespace {

using testing::ColumnBoard;
using testing::kEvenInOrder;
using testing::kOddInOrder;
using testing::queueDealPass;
using testing::ScriptedRandom;

std::vector<int> problemsBehind(const MatchState& state, int firstCell) {
    std::vector<int> problems;
    for (int cell = firstCell; cell < firstCell + 16; ++cell)
        problems.push_back(state.cellProblems[static_cast<std::size_t>(cell)]);
    return problems;
}

std::vector<int> sorted(std::vector<int> values) {
    std::sort(values.begin(), values.end());
    return values;
}

const std::vector<int> kOdd(kOddInOrder.begin(), kOddInOrder.end());
const std::vector<int> kEven(kEvenInOrder.begin(), kEvenInOrder.end());

// Each side is dealt its own problems, each once, and each cell holds its problem's product.
void expectDealtFairly(const MatchState& state) {
    EXPECT_EQ(sorted(problemsBehind(state, 1)), kOdd);
    EXPECT_EQ(sorted(problemsBehind(state, 17)), kEven);
    for (int cell = 1; cell <= 32; ++cell) {
        const auto problem =
            static_cast<std::size_t>(state.cellProblems[static_cast<std::size_t>(cell)]);
        EXPECT_EQ(state.cardNumbers[static_cast<std::size_t>(cell)],
                  state.problems[problem].product)
            << "cell " << cell;
    }
}

MatchState withProblems(GameMode mode, RandomSource& random) {
    MatchState state;
    makeProblemSet(mode, random, state.problems);
    return state;
}

TEST(ColumnDeal, ScriptedSourcesDealEachSideItsOwnProblems) {
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        ScriptedRandom random(seed);
        MatchState state = withProblems(GameMode::TwoThreeByOne, random);
        dealColumnCards(random, state);
        expectDealtFairly(state);
    }
}

TEST(ColumnDeal, TheRealRandomSourceDealsEachSideItsOwnProblems) {
    ClockRandomSource random;
    for (int deal = 0; deal < 200; ++deal) {
        MatchState state = withProblems(GameMode::TwoByTwo, random);
        dealColumnCards(random, state);
        expectDealtFairly(state);
        if (::testing::Test::HasFailure()) break;
    }
}

// A match started in the window: every cell shows " <product of its problem>".
TEST(ColumnDeal, EveryCellShowsTheProductOfItsProblemWithALeadingBlank) {
    for (const GameMode mode : {GameMode::TwoByOne, GameMode::TwoThreeByOne, GameMode::TwoByTwo}) {
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE(seed);
            ColumnBoard board(mode, seed);
            board.start();
            const MatchState& state = board.state();
            expectDealtFairly(state);
            for (int cell = 1; cell <= 32; ++cell) {
                const auto problem =
                    static_cast<std::size_t>(state.cellProblems[static_cast<std::size_t>(cell)]);
                EXPECT_EQ(board.caption(cardCell(cell)),
                          blankNumber(state.problems[problem].product));
            }
        }
    }
}

TEST(ColumnDeal, CellsTakeProblemNumbersInTheOrderOfTheirFirstDraw) {
    ScriptedRandom random;
    MatchState state = withProblems(GameMode::TwoByOne, random);
    // Odd numbers from 31 down, each followed by an even one, one above 32 and a repeat: only
    // first appearances count.
    std::vector<int> odd(kOdd.rbegin(), kOdd.rend());
    int draws = 0;
    for (std::size_t i = 0; i < odd.size(); ++i) {
        for (const int draw :
             {odd[i], odd[i] + 1, 33 + static_cast<int>(i), odd[i == 0 ? 0 : i - 1]}) {
            random.queueDraw(draw, 100);
            ++draws;
        }
    }
    for (; draws < 2000; ++draws) random.queueDraw(99, 100);
    const std::vector<int> even{32, 2, 30, 4, 28, 6, 26, 8, 24, 10, 22, 12, 20, 14, 18, 16};
    std::array<int, 16> evenOrder{};
    std::copy(even.begin(), even.end(), evenOrder.begin());
    queueDealPass(random, evenOrder);

    dealColumnCards(random, state);
    EXPECT_EQ(problemsBehind(state, 1), odd);
    EXPECT_EQ(problemsBehind(state, 17), even);
    expectDealtFairly(state);
}

// A number first drawn as the 2000th draw still counts, and the next pass begins with the draw
// after it.
TEST(ColumnDeal, EachPassMakesExactlyTwoThousandDraws) {
    ScriptedRandom random;
    MatchState state = withProblems(GameMode::TwoByOne, random);
    for (int i = 0; i < 1999; ++i) random.queueDraw(kOdd[static_cast<std::size_t>(i % 15)], 100);
    random.queueDraw(31, 100);
    std::array<int, 16> evenOrder = kEvenInOrder;
    std::reverse(evenOrder.begin(), evenOrder.end());
    queueDealPass(random, evenOrder);
    const int reseedsBefore = random.reseeds();

    dealColumnCards(random, state);
    EXPECT_EQ(problemsBehind(state, 1), kOdd);
    EXPECT_EQ(problemsBehind(state, 17), std::vector<int>(evenOrder.begin(), evenOrder.end()));
    EXPECT_EQ(random.pending(), 0u);
    EXPECT_EQ(random.reseeds() - reseedsBefore, 2);
}

struct ShortfallCase {
    const char* name;
    bool leftFallsShort;
    int missing;
};

// When the 2000 draws of a pass miss a problem number, drawing goes on until it comes.
TEST(ColumnDeal, APassThatMissesANumberDrawsOnUntilItComes) {
    for (const ShortfallCase& c :
         {ShortfallCase{"Left without 31", true, 31}, ShortfallCase{"Left without 1", true, 1},
          ShortfallCase{"Right without 2", false, 2},
          ShortfallCase{"Right without 32", false, 32}}) {
        SCOPED_TRACE(c.name);
        ScriptedRandom random;
        MatchState state = withProblems(GameMode::TwoByOne, random);
        const std::vector<int>& own = c.leftFallsShort ? kOdd : kEven;
        std::vector<int> others;
        std::copy_if(own.begin(), own.end(), std::back_inserter(others),
                     [&](int n) { return n != c.missing; });
        if (!c.leftFallsShort) queueDealPass(random, kOddInOrder);
        for (int i = 0; i < 2000; ++i)
            random.queueDraw(others[static_cast<std::size_t>(i) % others.size()], 100);
        // Drawing on: a number above 32 and one of the other parity first.
        for (const int draw : {77, c.missing % 2 == 1 ? 30 : 29, c.missing})
            random.queueDraw(draw, 100);
        if (c.leftFallsShort) queueDealPass(random, kEvenInOrder);

        dealColumnCards(random, state);
        std::vector<int> expected = others;
        expected.push_back(c.missing);
        EXPECT_EQ(problemsBehind(state, c.leftFallsShort ? 1 : 17), expected);
        EXPECT_EQ(problemsBehind(state, c.leftFallsShort ? 17 : 1),
                  c.leftFallsShort ? kEven : kOdd);
        expectDealtFairly(state);
        EXPECT_EQ(random.pending(), 0u);
    }
}

TEST(ColumnDeal, APassWithoutOneAcceptedDrawStillDealsTheWholeCard) {
    ScriptedRandom random;
    MatchState state = withProblems(GameMode::TwoByOne, random);
    for (int i = 0; i < 2000; ++i) random.queueDraw(i % 2 == 0 ? 50 : 2, 100);
    queueDealPass(random, kOddInOrder);
    dealColumnCards(random, state);
    EXPECT_EQ(problemsBehind(state, 1), kOdd);
    expectDealtFairly(state);
}

}  // namespace
}  // namespace mirupot
