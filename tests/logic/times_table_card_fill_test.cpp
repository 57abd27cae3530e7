/*
 * Checks how the two cards of the times table window, Form7, are filled when a match starts.
 * Numbers from 1 to 100 are drawn, those that are products of 1 x 1 to 9 x 9 are kept, and the
 * rest are passed over until all 32 cells are full. Scripted draws pin down the exact rule and the
 * order of the cells, a special source shows that a reseed comes before each draw, and long runs
 * over several sources check the overall result.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <set>
#include <string>

#include "match/board_controls.h"
#include "platform/clock_random_source.h"
#include "times_table_fixture.h"

namespace mirupot::testing {
namespace {

// The 36 different answers of 1 x 1 to 9 x 9.
const std::set<int> kProducts{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 12, 14,
                              15, 16, 18, 20, 21, 24, 25, 27, 28, 30, 32, 35,
                              36, 40, 42, 45, 48, 49, 54, 56, 63, 64, 72, 81};

// Needs a filled cell, since std::stoi throws on text without a number. It skips the leading
// space, so " 49" gives 49.
int cellNumber(const RecordingToolkit& toolkit, int cell) {
    const std::string text = toolkit.caption(kForm7, cardCell(cell));
    EXPECT_EQ(text.front(), ' ') << "cell " << cell << " shows \"" << text << "\"";
    return std::stoi(text);
}

// TimesTableFixture already brings in the test base class, so only the parameter interface is
// added; TestWithParam would bring in that base a second time.
class TimesTableCardFill : public TimesTableFixture, public ::testing::WithParamInterface<int> {};

// Each draw from 1..100 is kept when it is a product and passed over otherwise.
TEST_P(TimesTableCardFill, ADrawIsKeptExactlyWhenItIsATimesTableProduct) {
    const int draw = GetParam();
    // The filler is itself a product, so it is accepted wherever it is drawn. A draw of 12 leaves
    // " 12" in cell 1; a draw of 38 is passed over and cell 1 takes the filler.
    constexpr int kFiller = 49;
    random.queueDraw(draw, 100);
    scriptCards(kFiller);
    start();
    const int expected = kProducts.contains(draw) ? draw : kFiller;
    EXPECT_EQ(caption(cardCell(1)), " " + std::to_string(expected));
    for (int cell = 2; cell <= 32; ++cell) EXPECT_EQ(caption(cardCell(cell)), " 49");
}

// Range leaves out its end value, so this covers 1 to 100.
INSTANTIATE_TEST_SUITE_P(TimesTableEveryDraw, TimesTableCardFill, ::testing::Range(1, 101));

TEST_F(TimesTableCardFill, CellsFillInOrderLeftCardFirstWithRepeatsKept) {
    // There are 37 draws, 35 of them products, for 32 cells: the fill ends at 42 and the last
    // three are not needed. Cell 2 shows 1, the third draw, because 38 was refused.
    const std::vector<int> cells{81, 38, 1,  1,  27, 54, 12, 100, 12, 7,  64, 2,  3,
                                 4,  5,  6,  8,  9,  10, 14, 15,  16, 18, 20, 21, 24,
                                 25, 28, 30, 32, 35, 36, 40, 42,  45, 48, 49};
    scriptCards(cells);
    start();
    // 38 and 100 are no products and are passed over.
    const std::vector<int> expected{81, 1,  1,  27, 54, 12, 12, 7,  64, 2,  3,  4,  5,  6,  8,  9,
                                    10, 14, 15, 16, 18, 20, 21, 24, 25, 28, 30, 32, 35, 36, 40, 42};
    for (int cell = 1; cell <= 32; ++cell)
        EXPECT_EQ(caption(cardCell(cell)), " " + std::to_string(expected[cell - 1])) << cell;
}

// Gives its scripted values only to the first draw after a reseed; any other draw counts
// 1, 2, ..., 100, 1, ...
class ValuesAfterReseed : public RandomSource {
  public:
    void queue(int draw) { script_.push_back(draw); }
    void reseed() override { fresh_ = true; }
    float next() override {
        int draw = count_ % 100 + 1;
        if (fresh_ && !script_.empty()) {
            draw = script_.front();
            script_.pop_front();
        } else {
            // Only unscripted draws advance the count, so they begin at 1 however many scripted
            // values came before.
            ++count_;
        }
        // Cleared after each draw, so a second draw without a reseed cannot take a scripted value.
        fresh_ = false;
        // Half a step down puts the value in the middle of its slot, away from rounding at the
        // edges: 6 becomes 0.055, and 5.5 of 100 is drawn as 6 again.
        return static_cast<float>((draw - 0.5) / 100);
    }

  private:
    std::deque<int> script_;
    bool fresh_ = false;
    int count_ = 0;
};

TEST(TimesTableCardFillReseed, EveryCardDrawFollowsAFreshReseed) {
    ValuesAfterReseed random;
    // The 16 sixes fill the first card, with an 11 refused after each. The script then runs out,
    // so only cells 1 to 16 are checked.
    for (int cell = 1; cell <= 32; ++cell) random.queue(cell % 2 == 0 ? 11 : 6);
    Form7Bench bench(random);
    ASSERT_TRUE(bench.toolkit.menu(kForm7, MenuItem::HAJIMARI));
    // 11 is refused; a draw made without its own reseed would read 1, 2, 3, ...
    for (int cell = 1; cell <= 16; ++cell) EXPECT_EQ(cellNumber(bench.toolkit, cell), 6) << cell;
}

struct SourceCase {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing; each call
    // makes a new source.
    std::unique_ptr<RandomSource> (*make)();
};

// GoogleTest finds this by its name and argument types, and so shows the case name in its
// messages.
void PrintTo(const SourceCase& c, std::ostream* os) {
    *os << c.name;
}

const SourceCase kSources[] = {
    {"Scripted",
     []() -> std::unique_ptr<RandomSource> { return std::make_unique<ScriptedRandom>(7); }},
    {"Clock",
     []() -> std::unique_ptr<RandomSource> { return std::make_unique<ClockRandomSource>(); }},
    // A clock that stands still: reseeds within one tick must still give fresh draws.
    {"StoppedClock",
     []() -> std::unique_ptr<RandomSource> {
         return std::make_unique<ClockRandomSource>([] { return 3600.0; });
     }},
};

class TimesTableCardFillSources : public ::testing::TestWithParam<SourceCase> {};

TEST_P(TimesTableCardFillSources, ManyFillsShowOnlyProductsReachEveryProductAndRepeatSome) {
    const auto random = GetParam().make();
    // The bench works on the source owned by the pointer above, which is declared first and so is
    // destroyed last.
    Form7Bench bench(*random);
    std::set<int> seen;
    bool someCardRepeats = false;
    // 200 matches give 6400 numbers, about 178 for each of the 36 products if spread evenly.
    for (int match = 0; match < 200; ++match) {
        bench.toolkit.clearJournal();
        ASSERT_TRUE(bench.toolkit.menu(kForm7, MenuItem::HAJIMARI));
        for (const int first : {1, 17}) {
            // A new set for each card, so a number found on both cards does not count as a repeat
            // within one.
            std::set<int> card;
            for (int cell = first; cell < first + 16; ++cell) {
                const int number = cellNumber(bench.toolkit, cell);
                EXPECT_TRUE(kProducts.contains(number)) << number;
                seen.insert(number);
                if (!card.insert(number).second) someCardRepeats = true;
            }
        }
    }
    // Equality works both ways: no product is left out and no other number gets in.
    EXPECT_EQ(seen, kProducts);
    EXPECT_TRUE(someCardRepeats);
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(TimesTableRandomSources, TimesTableCardFillSources,
                         ::testing::ValuesIn(kSources),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mirupot::testing
