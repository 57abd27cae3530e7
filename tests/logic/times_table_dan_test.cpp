// Matches over the 段 a teacher chose: which problems are posed, what the cards hold, and that
// all nine make the match it always was.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "match/texts.h"
#include "modes/times_table/card_fill.h"
#include "modes/times_table/parse_dan.h"
#include "modes/times_table/problem_order.h"
#include "times_table_fixture.h"

namespace mirupot::testing {
namespace {

using Order = std::vector<std::int16_t>;

// The 36 different answers of 1 x 1 to 9 x 9.
const std::set<int> kProducts{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 12, 14,
                              15, 16, 18, 20, 21, 24, 25, 27, 28, 30, 32, 35,
                              36, 40, 42, 45, 48, 49, 54, 56, 63, 64, 72, 81};

// One choice of 段 under test, shared by the order tests and the whole-match tests below. The name
// becomes part of the generated test's name, where GoogleTest accepts letters, digits and
// underscores and wants no duplicates.
struct DanCase {
    const char* name;
    std::vector<int> dans;
};

void PrintTo(const DanCase& c, std::ostream* os) {
    *os << c.name;
}

const DanCase kDanCases[] = {
    {"Seven", {7}},
    {"One", {1}},
    {"TwoAndFive", {2, 5}},
    {"FirstLearnt", {2, 3, 4, 5}},
    {"AllNine", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
};

DanSet setOf(const std::vector<int>& dans) {
    DanSet set;
    for (const int dan : dans) set = set.with(dan);
    return set;
}

// a x b for every chosen a and b from 1 to 9, as codes, ascending.
std::vector<int> codesOf(const std::vector<int>& dans) {
    std::vector<int> codes;
    for (const int a : dans) {
        for (int b = 1; b <= 9; ++b) codes.push_back(10 * a + b);
    }
    std::sort(codes.begin(), codes.end());
    return codes;
}

// The set merges answers that two problems share: {2, 5} has 18 problems but 17 products, because
// 2 x 5 and 5 x 2 both give 10. Comparisons against it must therefore count values, not problems.
std::set<int> productsOf(const std::vector<int>& dans) {
    std::set<int> products;
    for (const int a : dans) {
        for (int b = 1; b <= 9; ++b) products.insert(a * b);
    }
    return products;
}

class DanProblemOrder : public ::testing::TestWithParam<DanCase> {};

TEST_P(DanProblemOrder, HoldsEveryProblemOfTheChosenDanOnceAndNothingAfterThem) {
    const std::vector<int> expected = codesOf(GetParam().dans);
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        ScriptedRandom random(seed);
        const Order order = makeProblemOrder(random, setOf(GetParam().dans));
        std::vector<int> posed(order.begin(), order.end());
        // Sorting drops the random order but keeps repeats, so a code posed twice, left out or
        // padded on at the end still breaks the equality.
        std::sort(posed.begin(), posed.end());
        EXPECT_EQ(posed, expected) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(Dans, DanProblemOrder, ::testing::ValuesIn(kDanCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DanProblemOrderDraws, CodesOfOtherDanArePassedOverLikeRepeats) {
    ScriptedRandom random;
    // Only the 3の段: 12, 99, 30 and the second 34 are passed over.
    for (const int draw : {34, 12, 35, 99, 34, 30, 31}) random.queueDraw(draw, 100);
    const Order order = makeProblemOrder(random, setOf({3}));
    // Seven scripted draws yield three of the nine problems. The rest of the order comes from
    // draws the test doesn't fix, so only its start is compared.
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 3), (std::vector<int>{34, 35, 31}));
}

TEST(DanProblemOrderDraws, WhenTheDrawsLackAProblemOfTheDanItIsDrawnOnUntilItTurnsUp) {
    ScriptedRandom random;
    // 2000 draws running 1, 2, ..., 98, 1, ... hold 91 to 98 but never 99.
    for (int draw = 0; draw < 2000; ++draw) random.queueDraw(draw % 98 + 1, 100);
    // 100 is no problem and 45 belongs to another 段, so both are passed over; 99 then completes
    // the nine.
    for (const int draw : {100, 45, 99}) random.queueDraw(draw, 100);
    const Order order = makeProblemOrder(random, setOf({9}));
    EXPECT_EQ(std::vector<int>(order.begin(), order.end()),
              (std::vector<int>{91, 92, 93, 94, 95, 96, 97, 98, 99}));
    EXPECT_EQ(random.pending(), 0u);
}

// Draws running 1, 2, ..., 100, 1, ...: the cells keep exactly the products of the 段, in
// ascending order, round and round.
TEST(DanCardFill, KeepsADrawExactlyWhenItIsAProductOfTheChosenDan) {
    const struct {
        std::vector<int> dans;
        std::vector<int> kept;
    } cases[] = {
        {{3}, {3, 6, 9, 12, 15, 18, 21, 24, 27}},
        {{2, 5}, {2, 4, 5, 6, 8, 10, 12, 14, 15, 16, 18, 20, 25, 30, 35, 40, 45}},
    };
    for (const auto& c : cases) {
        ScriptedRandom random;
        for (int draw = 0; draw < 1000; ++draw) random.queueDraw(draw % 100 + 1, 100);
        std::array<std::int32_t, kCells> cells{};
        fillTimesTableCards(cells, random, setOf(c.dans));
        for (int cell = 1; cell <= 32; ++cell) {
            EXPECT_EQ(cells[cellIndex(cell)], c.kept[cellIndex(cell) % c.kept.size()])
                << "cell " << cell;
        }
    }
}

// No 段 at all would keep no card number and pose no problem: refused at once, not drawn on for
// ever.
TEST(DanNone, MakesNeitherCardsNorAnOrder) {
    ScriptedRandom random;
    std::array<std::int32_t, kCells> cells{};
    EXPECT_THROW(fillTimesTableCards(cells, random, DanSet{}), std::invalid_argument);
    EXPECT_THROW(makeProblemOrder(random, DanSet{}), std::invalid_argument);
}

TEST(DanCardFill, AllNineKeepTheProductsOfTheWholeTimesTables) {
    for (int value = 1; value <= 100; ++value)
        EXPECT_EQ(DanSet::all().holdsProduct(value), kProducts.contains(value)) << value;
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test next to the one TimesTableFixture already derives from.
class DanMatch : public TimesTableFixture, public ::testing::WithParamInterface<DanCase> {
  protected:
    // As a teacher does it in the だん menu: ぜんぶ, then every other 段 unchecked.
    void choose(const std::vector<int>& dans) {
        // ぜんぶ puts the menu in a known state, so each click that follows unchecks its item instead
        // of toggling it from an unknown one. An ASSERT that fails in here ends only this helper,
        // not the test that called it.
        ASSERT_TRUE(toolkit.menu(kForm7, MenuItem::ZENBU));
        for (int dan = 1; dan <= 9; ++dan) {
            if (std::find(dans.begin(), dans.end(), dan) == dans.end()) {
                ASSERT_TRUE(toolkit.menu(kForm7, danItem(dan)));
            }
        }
    }
    std::vector<int> cardNumbers() const {
        std::vector<int> numbers;
        for (int cell = 1; cell <= 32; ++cell) numbers.push_back(std::stoi(caption(Label(cell))));
        return numbers;
    }
};

TEST_P(DanMatch, PosesEachProblemOfTheChosenDanOnceThenTheDraw) {
    const std::vector<int> expected = codesOf(GetParam().dans);
    const std::set<int> products = productsOf(GetParam().dans);
    // The choice has to precede start(), since a match takes over the 段 checked at the moment it
    // begins.
    choose(GetParam().dans);
    start();
    for (const int number : cardNumbers()) EXPECT_TRUE(products.contains(number)) << number;

    std::vector<int> posed;
    // Every answer after a miss: nothing is marked, so the problems run out.
    while (caption(Text(5)) != kDraw && posed.size() <= 81) {
        const auto [a, b] = problemOnShow();
        posed.push_back(10 * a + b);
        EXPECT_EQ(caption(Text(6)), blankNumber(static_cast<int>(posed.size())));
        answerAfterAMiss(a * b);
    }
    std::sort(posed.begin(), posed.end());
    EXPECT_EQ(posed, expected);
    EXPECT_EQ(caption(Text(6)), "");
    EXPECT_EQ(caption(Label(33)), "");
    // The digit buttons do nothing after the draw.
    const auto mark = toolkit.mark();
    ASSERT_TRUE(press(1));
    EXPECT_TRUE(toolkit.since(mark).empty());
}

TEST_P(DanMatch, EveryCardValueIsAProductOfTheChosenDanAndEachTurnsUp) {
    const std::set<int> products = productsOf(GetParam().dans);
    choose(GetParam().dans);
    std::set<int> seen;
    for (int match = 0; match < 40; ++match) {
        // Each start deals fresh cards without the previous match being played out. 40 matches of
        // 32 cells give 1280 values, enough for even the 36 products of all nine 段 to turn up.
        start();
        for (const int number : cardNumbers()) {
            EXPECT_TRUE(products.contains(number)) << number;
            seen.insert(number);
        }
    }
    EXPECT_EQ(seen, products);
}

INSTANTIATE_TEST_SUITE_P(Dans, DanMatch, ::testing::ValuesIn(kDanCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A whole match, as a pupil plays it: read-outs heard, every third problem missed once.
std::vector<std::string> playedJournal(Form7Bench& bench) {
    RecordingToolkit& toolkit = bench.toolkit;
    // Taking the mark here leaves earlier menu clicks out of the result, so benches prepared in
    // different ways can be compared entry by entry.
    const auto mark = toolkit.mark();
    EXPECT_TRUE(toolkit.menu(kForm7, MenuItem::HAJIMARI));
    // The bound of 82 is one more than the 81 problems there can be, so a match that never ends
    // still leaves the loop.
    for (int problem = 1; problem <= 82 && toolkit.visible(kForm7, Command(2)); ++problem) {
        const int product = bench.window.state().currentProduct;
        if (!bench.window.state().problemOpen) break;
        toolkit.tick(kForm7);
        // Command(d + 2) is the button of digit d, so Command(2) presses 0, a miss for any product
        // as its first digit. For 56 the two clicks below go to Command(7) and Command(8).
        if (problem % 3 == 0) toolkit.click(kForm7, Command(2));
        if (product >= 10) toolkit.click(kForm7, Command(product / 10 + 2));
        toolkit.click(kForm7, Command(product % 10 + 2));
    }
    const MatchState& state = bench.window.state();
    EXPECT_TRUE(state.matchOver || !state.problemOpen) << "the match did not end";
    return toolkit.since(mark);
}

TEST(DanAllNine, AMatchIsTheSameWhetherAllNineAreTheDefaultChosenInTheMenuOrOnTheCommandLine) {
    for (std::uint32_t seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(seed);
        ScriptedRandom defaultRandom(seed);
        Form7Bench byDefault(defaultRandom);
        const std::vector<std::string> expected = playedJournal(byDefault);
        // Guards against comparing journals that are equal only because next to nothing was
        // played.
        ASSERT_GT(expected.size(), 100u);

        ScriptedRandom menuRandom(seed);
        Form7Bench byMenu(menuRandom);
        for (const MenuItem item :
             {MenuItem::DAN3, MenuItem::DAN7, MenuItem::DAN7, MenuItem::ZENBU})
            ASSERT_TRUE(byMenu.toolkit.menu(kForm7, item));
        EXPECT_EQ(playedJournal(byMenu), expected);

        ScriptedRandom namedRandom(seed);
        Form7Bench named(namedRandom, parseDan("987654321").value());
        EXPECT_EQ(playedJournal(named), expected);
    }
}

// The draws of all nine are those of the whole times tables: the cards keep every product of
// 1 x 1 to 9 x 9 from fresh draws, and the order takes every two-digit code whose ones digit is
// not 0, by first occurrence, from 2000 draws on.
TEST(DanAllNine, CardsAndOrderAreThoseOfTheWholeTimesTablesFromTheSameDraws) {
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        ScriptedRandom twin(seed);
        std::vector<int> cards;
        while (cards.size() < 32) {
            const int draw = drawFrom(twin, 100);
            if (kProducts.contains(draw)) cards.push_back(draw);
        }
        std::vector<int> order;
        std::set<int> seen;
        for (int draw = 0; draw < 2000 || order.size() < 81; ++draw) {
            const int code = drawFrom(twin, 100);
            const bool problem = code >= 11 && code <= 99 && code % 10 != 0;
            if (order.size() < 81 && problem && seen.insert(code).second) order.push_back(code);
        }

        ScriptedRandom random(seed);
        Form7Bench bench(random);
        ASSERT_TRUE(bench.toolkit.menu(kForm7, MenuItem::HAJIMARI));
        const MatchState& state = bench.window.state();
        EXPECT_EQ(std::vector<int>(state.cardNumbers.begin(), state.cardNumbers.end()), cards);
        const auto& problemOrder = bench.window.table().problemOrder;
        EXPECT_EQ(std::vector<int>(problemOrder.begin(), problemOrder.end()), order);
    }
}

}  // namespace
}  // namespace mirupot::testing
