/*
 * Checks what the column board shows when a match starts, when a problem comes up and when the
 * match ends in a draw. Each test builds a board for a mode, starts it and moves it on with right
 * answers or with answers after a miss. The resulting look is read from the controls. The order of
 * events, such as the chime before the first change or one face before the other, is read from the
 * calls recorded after a mark.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "column_board.h"
#include "match/board_controls.h"
#include "match/texts.h"
#include "modes/column/column_controls.h"

namespace mirupot {
namespace {

using testing::askFor;
using testing::ColumnBoard;
using testing::Factors;
using testing::kAskHundreds;
using testing::kAskTens;
using testing::kAskTenThousands;
using testing::kAskThousands;
using testing::kDrawText;
using testing::pictureEntry;
using testing::soundEntry;

using testing::kColumnModes;

using testing::modeName;

TEST(ColumnStart, TheChimeSoundsBeforeAnythingOnTheBoardChanges) {
    for (const GameMode mode : kColumnModes) {
        SCOPED_TRACE(modeName(mode));
        ColumnBoard board(mode);
        const auto before = board.toolkit.mark();
        ASSERT_TRUE(board.start());
        // The calls are recorded in order, so a sound at the front means that no control was
        // written before it. The check for an empty journal has to come first, because front()
        // needs an element.
        const auto journal = board.toolkit.since(before);
        ASSERT_FALSE(journal.empty());
        EXPECT_EQ(journal.front(), soundEntry("CLKANS.WAV", PlayMode::Sync));
        // The whole list is compared, which also rules out a second sound during the start.
        EXPECT_EQ(board.toolkit.soundsSince(before), std::vector<std::string>{"CLKANS.WAV sync"});
        EXPECT_EQ(board.speakCountdown, 1);
    }
}

TEST(ColumnStart, TheFirstProblemAwaitsTheLeftSide) {
    for (const GameMode mode : kColumnModes) {
        SCOPED_TRACE(modeName(mode));
        ColumnBoard board(mode);
        board.start();
        EXPECT_TRUE(board.visible(kLeftTurnArrow));
        EXPECT_FALSE(board.visible(kRightTurnArrow));
        EXPECT_TRUE(board.visible(kMultiplicationSign));
        EXPECT_TRUE(board.visible(kMultiplierRule));
        EXPECT_FALSE(board.visible(kFirstRedMark));
        EXPECT_FALSE(board.visible(kSecondRedMark));
        EXPECT_FALSE(board.visible(kWinText));
        EXPECT_EQ(board.toolkit.picture(board.form, kFace), PictureId::SmilingFace);
        EXPECT_EQ(board.caption(kProblemCounter), " 1");
        EXPECT_EQ(board.toolkit.interval(board.form), 1000);
        // No problem is queued here, so the product is not known beforehand and the expected
        // prompt follows from the state.
        EXPECT_EQ(board.prompt(), askFor(board.state().currentProduct));
        EXPECT_TRUE(board.answerRowEmpty());
        for (int cell = 1; cell <= 32; ++cell) {
            EXPECT_EQ(board.back(cardCell(cell)), colours::LightGreen);
            // The number on a card has a leading blank, like the " 1" of the counter.
            EXPECT_EQ(board.caption(cardCell(cell)).front(), ' ');
        }
    }
}

// A problem and the captions it must produce. label38, label33 and label34 are the hundreds, tens
// and ones of the multiplicand. label39 is the whole multiplier, or its tens digit when label42
// holds the ones.
struct ProblemLook {
    GameMode mode;
    Factors factors;
    std::string label38, label33, label34, label39;
    std::optional<std::string> label42;  // a two-digit multiplier's ones
    std::string_view prompt;
};

// The prompt asks for the highest place of the product: 12 x 3 = 36 begins at the tens, 45 x 9 =
// 405 at the hundreds, 125 x 8 = 1000 at the thousands and 102 x 99 = 10098 at the ten thousands.
// A one-digit multiplier is written with a leading blank, the digits of a two-digit one without. A
// two-digit multiplicand leaves the hundreds empty.
const ProblemLook kProblemLooks[] = {
    {GameMode::TwoByOne, {12, 3}, "", "1", "2", " 3", std::nullopt, kAskTens},
    {GameMode::TwoByOne, {10, 2}, "", "1", "0", " 2", std::nullopt, kAskTens},
    {GameMode::TwoByOne, {45, 9}, "", "4", "5", " 9", std::nullopt, kAskHundreds},
    {GameMode::TwoByOne, {99, 9}, "", "9", "9", " 9", std::nullopt, kAskHundreds},
    {GameMode::TwoThreeByOne, {12, 3}, "", "1", "2", " 3", std::nullopt, kAskTens},
    {GameMode::TwoThreeByOne, {125, 8}, "1", "2", "5", " 8", std::nullopt, kAskThousands},
    {GameMode::TwoThreeByOne, {100, 1}, "1", "0", "0", " 1", std::nullopt, kAskHundreds},
    {GameMode::TwoThreeByOne, {999, 9}, "9", "9", "9", " 9", std::nullopt, kAskThousands},
    {GameMode::TwoByTwo, {23, 33}, "", "2", "3", "3", "3", kAskHundreds},
    {GameMode::TwoByTwo, {11, 11}, "", "1", "1", "1", "1", kAskHundreds},
    {GameMode::TwoByTwo, {99, 99}, "", "9", "9", "9", "9", kAskThousands},
    {GameMode::TwoByTwo, {47, 77}, "", "4", "7", "7", "7", kAskThousands},
    {GameMode::ThreeByTwo, {123, 45}, "1", "2", "3", "4", "5", kAskThousands},
    {GameMode::ThreeByTwo, {100, 11}, "1", "0", "0", "1", "1", kAskThousands},
    {GameMode::ThreeByTwo, {999, 99}, "9", "9", "9", "9", "9", kAskTenThousands},
    {GameMode::ThreeByTwo, {102, 99}, "1", "0", "2", "9", "9", kAskTenThousands},
};

// Checked on the first problem and again after a three-digit multiplicand stood on the board.
TEST(ColumnPresentation, TheProblemIsWrittenDigitByDigitWithThePromptForItsHighestPlace) {
    for (const ProblemLook& c : kProblemLooks) {
        SCOPED_TRACE(modeName(c.mode) + " " + std::to_string(c.factors.multiplicand) + " x " +
                     std::to_string(c.factors.multiplier));
        ColumnBoard board(c.mode);
        // The problem in between fills the places with digits other than 0, so anything left
        // behind would show. After 987 x 6 the hundreds hold a 9, and 12 x 3 passes the second
        // time only if that place is emptied again.
        const Factors wide = c.mode == GameMode::TwoThreeByOne ? Factors{987, 6}
                             : c.mode == GameMode::TwoByTwo    ? Factors{98, 88}
                             : c.mode == GameMode::ThreeByTwo  ? Factors{987, 65}
                                                               : Factors{98, 7};
        board.queueProblems({c.factors, wide, c.factors});
        board.start();
        for (const int problem : {1, 3}) {
            SCOPED_TRACE(problem);
            EXPECT_EQ(board.caption(kMultiplicandHundreds), c.label38);
            EXPECT_EQ(board.caption(kMultiplicandTens), c.label33);
            EXPECT_EQ(board.caption(kMultiplicandOnes), c.label34);
            EXPECT_EQ(board.caption(kMultiplier), c.label39);
            // A one-digit multiplier has no value here, and its ones label is then not read.
            if (c.label42) {
                EXPECT_EQ(board.caption(kMultiplierOnes), *c.label42);
            }
            EXPECT_EQ(board.prompt(), c.prompt);
            EXPECT_EQ(board.state().currentProduct, c.factors.multiplicand * c.factors.multiplier);
            board.answerAfterMiss();
            // A second answer passes over the wide problem, so the next round of the loop finds
            // problem 3 on the board.
            if (problem == 1) board.answerAfterMiss();
        }
    }
}

TEST(ColumnPresentation, TheCounterRunsFrom1To32ThenTheMatchEndsInADraw) {
    for (const GameMode mode : kColumnModes) {
        SCOPED_TRACE(modeName(mode));
        ColumnBoard board(mode);
        board.start();
        for (int problem = 1; problem <= 32; ++problem) {
            // Stops at the first wrong count, since the later ones would be off as well.
            ASSERT_EQ(board.caption(kProblemCounter), blankNumber(problem));
            // Nothing marked, so nothing can win.
            board.answerAfterMiss();
        }
        // The 32nd answer brings no further problem. The draw text takes the place of the prompt,
        // and the problem, the answer row and the counter go blank.
        EXPECT_EQ(board.prompt(), kDrawText);
        for (const Control label :
             {kMultiplicandHundreds, kMultiplicandTens, kMultiplicandOnes, kMultiplier,
              kAnswerThousands, kAnswerHundreds, kAnswerTens, kAnswerOnes})
            EXPECT_EQ(board.caption(label), "") << controlName(label);
        EXPECT_TRUE(board.answerRowEmpty());
        // The label for the multiplier's ones is read only in modes with a two-digit multiplier.
        if (kindOf(mode).multiplierDigits > 1) {
            EXPECT_EQ(board.caption(kMultiplierOnes), "");
        }
        EXPECT_TRUE(board.partialProductsEmpty());
        EXPECT_EQ(board.caption(kProblemCounter), "");
        EXPECT_FALSE(board.visible(kFirstRedMark));
        EXPECT_FALSE(board.visible(kSecondRedMark));
        EXPECT_FALSE(board.won());
    }
}

// The laughing face greets the right answer; the next problem comes with the smiling one.
TEST(ColumnPresentation, TheNextProblemComesWithTheSmilingFaceAndNoRedCircles) {
    for (const GameMode mode : kColumnModes) {
        SCOPED_TRACE(modeName(mode));
        ColumnBoard board(mode);
        board.start();
        // Marked after the start, so that a smiling face set there is not taken for the one that
        // comes with problem 2.
        const auto before = board.toolkit.mark();
        board.answerRight();
        const auto laughing =
            board.toolkit.find(pictureEntry(board.form, kLaughingFace, kFace), before);
        const auto smiling =
            board.toolkit.find(pictureEntry(board.form, kSmilingFace, kFace), before);
        EXPECT_LT(laughing, smiling);
        // Without a smiling face the search would give npos, the largest value, and the comparison
        // above would still hold.
        EXPECT_NE(smiling, std::string::npos);
        EXPECT_EQ(board.toolkit.picture(board.form, kFace), PictureId::SmilingFace);
        EXPECT_FALSE(board.visible(kFirstRedMark));
        EXPECT_FALSE(board.visible(kSecondRedMark));
        EXPECT_EQ(board.caption(kProblemCounter), " 2");
        EXPECT_EQ(board.prompt(), askFor(board.state().currentProduct));
        EXPECT_TRUE(board.answerRowEmpty());
    }
}

}  // namespace
}  // namespace mirupot
