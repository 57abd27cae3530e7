/*
 * Plays column multiplication problems on a test board and checks when the two rows of partial
 * products appear and vanish at hint levels 1 and 2. The fixtures queue known factors before the
 * start, which puts up the first of them, so the expected rows can be worked out by hand. The
 * tests then choose levels, press digits and read the labels back. Where the order or the absence
 * of writes matters, they take a mark first and look only at the calls recorded after it.
 */
#include <gtest/gtest.h>

#include <string>

#include "column_board.h"
#include "modes/column/column_controls.h"

namespace mirupot {
namespace {

using testing::captionEntry;
using testing::ColumnBoard;
using testing::Factors;
using testing::kAskThousands;

using Partials = std::vector<std::string>;  // Label43 to Label48

// Hundreds, tens and ones of the first row, then of the second. An empty string is a blank place.
const Partials kNone(6, "");
// 99 x 99: both multiplier digits are 9, so each row reads 99 x 9 = 891. The next two lists come
// from 47 x 7 = 329 and 11 x 1 = 11, whose hundreds place stays blank.
const Partials k891Twice{"8", "9", "1", "8", "9", "1"};
const Partials k329Twice{"3", "2", "9", "3", "2", "9"};
const Partials k11Twice{"", "1", "1", "", "1", "1"};

class ColumnLevels : public ::testing::Test {
  protected:
    void startWith(std::vector<Factors> problems) {
        board.queueProblems(problems);
        ASSERT_TRUE(board.start());
    }

    ColumnBoard board{GameMode::TwoByTwo};
};

TEST_F(ColumnLevels, LevelOneShowsBothRowsAtOnceAndWithEveryNextProblem) {
    startWith({{11, 11}, {99, 99}, {47, 77}});
    EXPECT_EQ(board.partialProducts(), kNone);
    ASSERT_TRUE(board.choose(MenuItem::L1));
    EXPECT_EQ(board.partialProducts(), k11Twice);

    board.answerRight();
    EXPECT_EQ(board.partialProducts(), k891Twice);
    EXPECT_EQ(board.prompt(), kAskThousands);
    EXPECT_EQ(board.caption(kMultiplier), "9");
    EXPECT_EQ(board.caption(kMultiplierOnes), "9");

    // The first right digit writes them again, unchanged.
    board.press(9);
    EXPECT_EQ(board.partialProducts(), k891Twice);
    // The 9 is already in, so 801 completes 9801 and brings up 47 x 77.
    board.pressNumber(801);
    EXPECT_EQ(board.partialProducts(), k329Twice);
}

TEST_F(ColumnLevels, LevelTwoShowsThemWithTheFirstRightDigitOnly) {
    startWith({{47, 77}});
    EXPECT_EQ(board.partialProducts(), kNone);
    // The product is 3619, so 0 is as wrong for the thousands as the 4 after it.
    board.press(0);
    board.press(4);  // wrong
    EXPECT_EQ(board.partialProducts(), kNone);

    // Limits the search to what the right 3 causes. kPartialRows counts each row from the ones, so
    // [1][0] takes the 9 of 329.
    const auto before = board.toolkit.mark();
    board.press(3);
    EXPECT_EQ(board.partialProducts(), k329Twice);
    // The hint comes before the digit is written.
    EXPECT_LT(board.toolkit.find(captionEntry(board.form, kPartialRows[1][0], "9"), before),
              board.toolkit.find(captionEntry(board.form, kAnswerThousands, "3"), before));
    board.press(6);
    EXPECT_EQ(board.partialProducts(), k329Twice);
}

TEST_F(ColumnLevels, AWrongDigitEmptiesThemAtLevelTwoAndTheNextRightOneBringsThemBack) {
    startWith({{47, 77}});
    board.pressNumber(36);
    ASSERT_EQ(board.partialProducts(), k329Twice);
    // The tens digit of 3619 is 1. After the miss the entry starts over, so the next right digit
    // is the 3 of the thousands.
    board.press(2);
    EXPECT_EQ(board.partialProducts(), kNone);
    board.press(3);
    EXPECT_EQ(board.partialProducts(), k329Twice);
}

TEST_F(ColumnLevels, AWrongDigitLeavesThemAtLevelOne) {
    startWith({{47, 77}});
    board.choose(MenuItem::L1);
    for (const int wrong : {5, 3, 7}) {  // a wrong thousands, hundreds and tens digit
        // Enters the right digits before the place under test: 3 for the hundreds, 36 for the
        // tens. The 0 of the first round is itself a wrong thousands digit and leaves the entry at
        // its start. Each miss empties the answer row, so every round begins at the thousands.
        board.pressNumber(wrong == 5 ? 0 : wrong == 3 ? 3 : 36);
        board.press(wrong);
        EXPECT_EQ(board.partialProducts(), k329Twice) << wrong;
        EXPECT_TRUE(board.answerRowEmpty());
    }
}

TEST_F(ColumnLevels, TheSameDigitsStandTwiceOneColumnApart) {
    startWith({{23, 33}});
    board.choose(MenuItem::L1);
    EXPECT_EQ(board.partialProducts(), (Partials{"", "6", "9", "", "6", "9"}));
}

TEST_F(ColumnLevels, LevelTwoEmptiesThemAtOnceAndKeepsThemOffForTheNextProblem) {
    startWith({{99, 99}, {47, 77}});
    board.choose(MenuItem::L1);
    ASSERT_EQ(board.partialProducts(), k891Twice);
    board.choose(MenuItem::L2);
    EXPECT_EQ(board.partialProducts(), kNone);
    board.answerRight();
    EXPECT_EQ(board.partialProducts(), kNone);
}

TEST_F(ColumnLevels, AFinishedAnswerEmptiesThemBeforeTheNextProblemShowsItsOwn) {
    startWith({{99, 99}, {47, 77}});
    board.choose(MenuItem::L1);
    // Taken after the level is chosen, to leave the first filling out of the search. 99 x 99 has
    // an 8 in place [0][2], so a 3 written there belongs to the 329 of the second problem.
    const auto before = board.toolkit.mark();
    board.answerRight();
    const auto emptied =
        board.toolkit.find(captionEntry(board.form, kPartialRows[0][2], ""), before);
    const auto shown =
        board.toolkit.find(captionEntry(board.form, kPartialRows[0][2], "3"), before);
    EXPECT_LT(emptied, shown);
    EXPECT_NE(shown, std::string::npos);
}

TEST_F(ColumnLevels, LevelOneAfterTheDrawShowsNothing) {
    startWith({{99, 99}});
    board.choose(MenuItem::L1);
    // A miss on every problem marks no card, so no line can end the match early.
    for (int problem = 1; problem <= 32; ++problem) board.answerAfterMiss();
    ASSERT_TRUE(board.drawn());
    // Going to level 2 first makes the choice of level 1 below a real change.
    board.choose(MenuItem::L2);
    const auto before = board.toolkit.mark();
    ASSERT_TRUE(board.choose(MenuItem::L1));
    EXPECT_TRUE(board.toolkit.since(before).empty());
    EXPECT_EQ(board.partialProducts(), kNone);
}

TEST_F(ColumnLevels, LevelOneAfterAWinShowsNothing) {
    startWith({{99, 99}});
    // The left side answers right and the right side misses first, so only left cards are marked.
    // The bound ends the test if no line comes about.
    for (int problem = 1; !board.won() && !board.drawn(); ++problem) {
        ASSERT_LE(problem, 32) << "no end after 32 problems";
        if (board.visible(kLeftTurnArrow)) {
            board.answerRight();
        } else {
            board.answerAfterMiss();
        }
    }
    ASSERT_TRUE(board.won());
    const auto before = board.toolkit.mark();
    ASSERT_TRUE(board.choose(MenuItem::L1));
    EXPECT_TRUE(board.toolkit.since(before).empty());
    EXPECT_EQ(board.partialProducts(), kNone);
}

TEST_F(ColumnLevels, ANewMatchClearsTheHintAndReturnsToLevelTwo) {
    startWith({{99, 99}});
    board.choose(MenuItem::L1);
    ASSERT_EQ(board.partialProducts(), k891Twice);
    board.queueProblems({{99, 99}, {47, 77}});
    board.start();
    EXPECT_EQ(board.partialProducts(), kNone);
    // Had level 1 outlived the restart, the rows of 47 x 77 would appear here.
    board.answerRight();
    EXPECT_EQ(board.partialProducts(), kNone);
    EXPECT_EQ(board.state().currentProduct, 3619);
}

TEST_F(ColumnLevels, LevelOneBeforeTheFirstMatchOnlySetsTheLevelUntilTheStart) {
    const auto before = board.toolkit.mark();
    ASSERT_TRUE(board.choose(MenuItem::L1));
    EXPECT_TRUE(board.toolkit.since(before).empty());
    // The level is stored although no problem is open. The start then goes back to level 2, so 99
    // x 99 comes up without its rows.
    EXPECT_EQ(board.column().hintLevel, HintLevel::PartialProducts);
    startWith({{99, 99}});
    EXPECT_EQ(board.partialProducts(), kNone);
}

// Form8 offers the levels as Form4 does; each row has four places, for a partial product of up
// to four digits.
class ThreeByTwoLevels : public ::testing::Test {
  protected:
    void startWith(std::vector<Factors> problems) {
        board.queueProblems(problems);
        ASSERT_TRUE(board.start());
    }

    ColumnBoard board{GameMode::ThreeByTwo};
};

const Partials kNoPartials(8, "");

TEST_F(ThreeByTwoLevels, LevelOneShowsTheTwoPartialProductsOfFiveDigitAndFourDigitProducts) {
    struct Case {
        Factors factors;
        Partials partials;  // the first row, then the second, thousands first
    };
    // The first row is the multiplicand times the multiplier's ones, the second times its tens
    // digit: 857 x 39 gives 857 x 9 = 7713 and 857 x 3 = 2571. Unused leading places stay blank,
    // as in 123 x 5 = 615, but the zeros of 100 are written.
    for (const Case& c : {
             // 999 x 99: a carry in every place, both rows four digits.
             Case{{999, 99}, {"8", "9", "9", "1", "8", "9", "9", "1"}},
             Case{{100, 11}, {"", "1", "0", "0", "", "1", "0", "0"}},
             Case{{123, 45}, {"", "6", "1", "5", "", "4", "9", "2"}},
             Case{{857, 39}, {"7", "7", "1", "3", "2", "5", "7", "1"}},
         }) {
        SCOPED_TRACE(std::to_string(c.factors.multiplicand) + " x " +
                     std::to_string(c.factors.multiplier));
        ColumnBoard fresh{GameMode::ThreeByTwo};
        fresh.queueProblems({c.factors});
        ASSERT_TRUE(fresh.start());
        ASSERT_TRUE(fresh.choose(MenuItem::L1));
        EXPECT_EQ(fresh.partialProducts(), c.partials);
        // The answer is entered as ever, the highest place first, the rows staying.
        fresh.answerRight();
        EXPECT_EQ(fresh.caption(kProblemCounter), " 2");
    }
}

TEST_F(ThreeByTwoLevels, LevelTwoShowsThemWithTheFirstRightDigitAndAWrongDigitEmptiesThem) {
    startWith({{999, 99}, {857, 39}});
    EXPECT_EQ(board.prompt(), testing::kAskTenThousands);
    EXPECT_EQ(board.partialProducts(), kNoPartials);
    ASSERT_TRUE(board.press(9));
    const Partials both{"8", "9", "9", "1", "8", "9", "9", "1"};
    EXPECT_EQ(board.partialProducts(), both);
    // The second digit of 98901 is 8. The 7 throws away the 9 as well, so the whole number is
    // entered again below.
    ASSERT_TRUE(board.press(7));
    EXPECT_EQ(board.partialProducts(), kNoPartials);
    board.pressNumber(98901);
    // The next problem starts without them, at level 2.
    EXPECT_EQ(board.partialProducts(), kNoPartials);
    // 857 x 39 = 33423, which makes the 1 pressed next a miss at the highest place.
    ASSERT_TRUE(board.choose(MenuItem::L1));
    EXPECT_EQ(board.partialProducts(), (Partials{"7", "7", "1", "3", "2", "5", "7", "1"}));
    // At level 1 a wrong digit leaves them.
    ASSERT_TRUE(board.press(1));
    EXPECT_EQ(board.partialProducts(), (Partials{"7", "7", "1", "3", "2", "5", "7", "1"}));
    ASSERT_TRUE(board.choose(MenuItem::L2));
    EXPECT_EQ(board.partialProducts(), kNoPartials);
}

}  // namespace
}  // namespace mirupot
