#include "modes/column/column_deal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "column_board.h"
#include "match/board_controls.h"
#include "modes/column/problem_set.h"
#include "platform/clock_random_source.h"
#include "support/scripted_random.h"

namespace mirupot {
namespace {

using testing::ColumnBoard;
using testing::Factors;
using testing::kEvenInOrder;
using testing::kOddInOrder;
using testing::queueDealPass;
using testing::ScriptedRandom;

std::vector<int> sorted(std::vector<int> values) {
    std::sort(values.begin(), values.end());
    return values;
}

const std::vector<int> kOdd(kOddInOrder.begin(), kOddInOrder.end());
const std::vector<int> kEven(kEvenInOrder.begin(), kEvenInOrder.end());

constexpr std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

// What a deal reads and writes.
struct Dealt {
    ColumnProblems problems{};
    std::array<std::int16_t, kCells> cellProblems{};
    std::array<std::int32_t, kCells> cardNumbers{};
};

void dealCards(RandomSource& random, Dealt& dealt) {
    dealColumnCards(random, dealt.problems, dealt.cellProblems, dealt.cardNumbers);
}

// The numbers a card shows, cell by cell.
std::vector<int> cardOf(const Dealt& state, int firstCell) {
    std::vector<int> numbers;
    for (int cell = firstCell; cell < firstCell + 16; ++cell)
        numbers.push_back(state.cardNumbers[cellIndex(cell)]);
    return numbers;
}

// The products of problems 1, 3, ..., 31 (odd) or 2, 4, ..., 32, worked out from their factors.
std::vector<int> productsOf(const Dealt& state, int parity) {
    std::vector<int> products;
    for (int problem = 2 - parity; problem <= 32; problem += 2)
        products.push_back(state.problems[problemSlot(problem)].multiplicand *
                           state.problems[problemSlot(problem)].multiplier);
    return products;
}

// Each side's card shows the products of exactly the problems that side will be asked: Left the
// odd-numbered ones, Right the even-numbered ones, in any order.
void expectEachSideShowsItsOwnProducts(const Dealt& state) {
    EXPECT_EQ(sorted(cardOf(state, 1)), sorted(productsOf(state, 1)));
    EXPECT_EQ(sorted(cardOf(state, 17)), sorted(productsOf(state, 0)));
}

Dealt withProblems(GameMode mode, RandomSource& random) {
    Dealt state;
    makeProblemSet(mode, random, state.problems);
    return state;
}

// Problem i is (10 + i) x 1, so that the number in a cell tells which problem it stands for.
Dealt withNumberedProblems() {
    Dealt state;
    for (int i = 1; i <= 32; ++i) {
        const auto multiplicand = static_cast<std::int16_t>(10 + i);
        state.problems[problemSlot(i)] = {multiplicand, 1, multiplicand};
    }
    return state;
}

// Under withNumberedProblems: the problem behind each cell of a card, as its number shows it.
std::vector<int> problemsBehind(const Dealt& state, int firstCell) {
    std::vector<int> problems;
    for (const int number : cardOf(state, firstCell)) problems.push_back(number - 10);
    return problems;
}

// Each side is dealt its own problems, each once, and the deal's record of them agrees.
void expectDealtFairly(const Dealt& state) {
    EXPECT_EQ(sorted(problemsBehind(state, 1)), kOdd);
    EXPECT_EQ(sorted(problemsBehind(state, 17)), kEven);
    for (int cell = 1; cell <= 32; ++cell)
        EXPECT_EQ(state.cellProblems[cellIndex(cell)], state.cardNumbers[cellIndex(cell)] - 10)
            << "cell " << cell;
}

TEST(ColumnDeal, ScriptedSourcesDealEachSideItsOwnProblems) {
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        ScriptedRandom random(seed);
        Dealt state = withProblems(GameMode::TwoThreeByOne, random);
        dealCards(random, state);
        expectEachSideShowsItsOwnProducts(state);
        Dealt numbered = withNumberedProblems();
        dealCards(random, numbered);
        expectDealtFairly(numbered);
    }
}

TEST(ColumnDeal, TheRealRandomSourceDealsEachSideItsOwnProblems) {
    ClockRandomSource random;
    for (int deal = 0; deal < 200; ++deal) {
        Dealt state = withProblems(GameMode::TwoByTwo, random);
        dealCards(random, state);
        expectEachSideShowsItsOwnProducts(state);
        Dealt numbered = withNumberedProblems();
        dealCards(random, numbered);
        expectDealtFairly(numbered);
        if (::testing::Test::HasFailure()) break;
    }
}

// 32 problems each mode can pose, and their products as a pupil works them out: in Form4 the
// multiplier is the multiplicand's ones digit written twice, 23 x 33.
std::vector<Factors> problemsFor(GameMode mode) {
    std::vector<Factors> problems;
    for (int i = 1; problems.size() < 32; ++i) {
        switch (mode) {
            case GameMode::TwoByOne:
                problems.push_back({10 + 2 * i, i % 9 + 1});
                break;
            case GameMode::TwoThreeByOne:
                problems.push_back({10 + 29 * i, i % 9 + 1});
                break;
            default:
                if ((10 + i) % 10 != 0) problems.push_back({10 + i, 11 * ((10 + i) % 10)});
                break;
        }
    }
    return problems;
}

// " 1234": a blank, then the digits.
std::string cellText(const Factors& problem) {
    return " " + std::to_string(problem.multiplicand * problem.multiplier);
}

std::vector<std::string> sortedTexts(std::vector<std::string> texts) {
    std::sort(texts.begin(), texts.end());
    return texts;
}

// A match started in the window: every cell shows " <product of its problem>".
TEST(ColumnDeal, EveryCellShowsTheProductOfItsProblemWithALeadingBlank) {
    for (const GameMode mode : {GameMode::TwoByOne, GameMode::TwoThreeByOne, GameMode::TwoByTwo}) {
        SCOPED_TRACE(testing::modeName(mode));
        const std::vector<Factors> problems = problemsFor(mode);
        // Dealt in order: cell k shows problem 2k - 1, cell 16 + k problem 2k.
        ColumnBoard inOrder(mode);
        inOrder.queueMatchInOrder(problems);
        ASSERT_TRUE(inOrder.start());
        for (int k = 1; k <= 16; ++k) {
            EXPECT_EQ(inOrder.caption(cardCell(k)), cellText(problems[at(2 * k - 2)])) << k;
            EXPECT_EQ(inOrder.caption(cardCell(16 + k)), cellText(problems[at(2 * k - 1)]))
                << 16 + k;
        }
        // Dealt at random: each card shows its own side's products.
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE(seed);
            ColumnBoard board(mode, seed);
            board.queueProblems(problems);
            ASSERT_TRUE(board.start());
            std::array<std::vector<std::string>, 2> shown, expected;
            for (int cell = 1; cell <= 32; ++cell)
                shown[cell <= 16 ? 0 : 1].push_back(board.caption(cardCell(cell)));
            for (std::size_t i = 0; i < problems.size(); ++i)
                expected[i % 2].push_back(cellText(problems[i]));
            EXPECT_EQ(sortedTexts(shown[0]), sortedTexts(expected[0]));
            EXPECT_EQ(sortedTexts(shown[1]), sortedTexts(expected[1]));
        }
    }
}

TEST(ColumnDeal, CellsTakeProblemNumbersInTheOrderOfTheirFirstDraw) {
    ScriptedRandom random;
    Dealt state = withNumberedProblems();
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

    dealCards(random, state);
    EXPECT_EQ(problemsBehind(state, 1), odd);
    EXPECT_EQ(problemsBehind(state, 17), even);
    expectDealtFairly(state);
}

// A number first drawn as the 2000th draw still counts, and the next pass begins with the draw
// after it.
TEST(ColumnDeal, EachPassMakesExactlyTwoThousandDraws) {
    ScriptedRandom random;
    Dealt state = withNumberedProblems();
    for (int i = 0; i < 1999; ++i) random.queueDraw(kOdd[static_cast<std::size_t>(i % 15)], 100);
    random.queueDraw(31, 100);
    std::array<int, 16> evenOrder = kEvenInOrder;
    std::reverse(evenOrder.begin(), evenOrder.end());
    queueDealPass(random, evenOrder);
    const int reseedsBefore = random.reseeds();

    dealCards(random, state);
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
        Dealt state = withNumberedProblems();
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

        dealCards(random, state);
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
    Dealt state = withNumberedProblems();
    for (int i = 0; i < 2000; ++i) random.queueDraw(i % 2 == 0 ? 50 : 2, 100);
    queueDealPass(random, kOddInOrder);
    dealCards(random, state);
    EXPECT_EQ(problemsBehind(state, 1), kOdd);
    expectDealtFairly(state);
}

}  // namespace
}  // namespace mirupot
