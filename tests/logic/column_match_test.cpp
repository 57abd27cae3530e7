/*
 * Runs the whole program on a recording toolkit and plays complete matches in each of
 * kColumnModes, to a win for either side or to a draw. A driver opens the game window from the
 * menu, reads the problem on show and clicks its digits. The side to move and the wanted ending
 * decide whether a wrong digit goes in first; a miss costs the card, so the driver steers the
 * result by clicks alone. Helpers then examine the board after the end and after a restart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/program.h"
#include "column_board.h"
#include "match/board_controls.h"
#include "modes/column/column_controls.h"
#include "support/recording_toolkit.h"
#include "support/scripted_random.h"

namespace mirupot {
namespace {

using testing::askFor;
using testing::kBingoText;
using testing::kDrawText;
using testing::RecordingToolkit;
using testing::ScriptedRandom;

using testing::kColumnModes;

enum class Ending { LeftWins, RightWins, Draw };

const char* endingName(Ending ending) {
    switch (ending) {
        case Ending::LeftWins:
            return "Left wins";
        case Ending::RightWins:
            return "Right wins";
        case Ending::Draw:
            return "draw";
    }
    // No enumerator gets here; the line serves a value outside the enum.
    return "";
}

// The whole program, the menu opening the window; a pupil who reads the product on show and
// presses its digits, or a wrong highest digit first.
class WholeMatch {
  public:
    // The menu click opens the window that state() reaches through gameWindow(mode). A call of
    // start() must still follow before there is a problem to answer.
    WholeMatch(GameMode mode, std::uint32_t seed)
        : random(seed), program(toolkit, toolkit, random), mode(mode), form(windowOf(mode)) {
        program.start();
        toolkit.click(WindowId::Form1, menuButtonOf(mode));
    }

    const MatchState& state() const { return program.gameWindow(mode)->state(); }
    // The same menu entry begins the first match and replaces a running or finished one.
    bool start() { return toolkit.menu(form, MenuItem::HAJIMARI); }
    // The digits of the product on show still to come, after a wrong highest digit unless right.
    void answer(bool right) {
        if (!right) {
            const testing::Factors factors = testing::problemOnShow(toolkit, mode);
            ASSERT_TRUE(toolkit.click(form, digitButton(testing::wrongFirstDigitOf(
                                                factors.multiplicand * factors.multiplier))));
        }
        // Read after any miss, so the list is what the board expects at this moment. With the 3 of
        // 3619 already entered, the clicks are 6, 1 and 9.
        for (const char digit : testing::digitsToAnswer(toolkit, mode))
            ASSERT_TRUE(toolkit.click(form, digitButton(digit - '0')));
    }
    // Plays until the match is over; returns the number of problems answered.
    int playTo(Ending ending) {
        int answered = 0;
        while (!state().matchOver && state().problemOpen) {
            if (answered == 32) {
                // ASSERT macros need a function returning void, so the failure is recorded here
                // and the loop is left by hand.
                ADD_FAILURE() << "problem " << state().problemIndex << " still open";
                break;
            }
            const bool left = state().turn == Side::Left;
            // For LeftWins the left side answers right and the right side misses, which leaves
            // only left cards to form a line; RightWins is the reverse. For Draw neither condition
            // holds, so both sides miss every time.
            answer((ending == Ending::LeftWins && left) || (ending == Ending::RightWins && !left));
            ++answered;
        }
        return answered;
    }
    std::string caption(Control control) const { return toolkit.caption(form, control); }
    bool visible(Control control) const { return toolkit.visible(form, control); }
    bool red(int cell) const { return toolkit.backColor(form, cardCell(cell)) == colours::Red; }

    // toolkit and random stand before program so that they are built before it and destroyed after
    // it: its constructor receives them.
    RecordingToolkit toolkit;
    ScriptedRandom random;
    Program program;
    const GameMode mode;
    const WindowId form;
};

// Looks for a full row, column or diagonal in one side's 4 x 4 cards, by colour alone. firstCell
// is 1 for the left side and 17 for the right. With 17, f is 16, and i = 2 tests the row 21 to 24
// and the column 18, 22, 26, 30; the diagonals are 17, 22, 27, 32 and 20, 23, 26, 29.
bool someLineRed(const WholeMatch& match, int firstCell) {
    const int f = firstCell - 1;
    for (int i = 1; i <= 4; ++i) {
        const int row = f + 4 * (i - 1);
        if (match.red(row + 1) && match.red(row + 2) && match.red(row + 3) && match.red(row + 4))
            return true;
        if (match.red(f + i) && match.red(f + i + 4) && match.red(f + i + 8) &&
            match.red(f + i + 12))
            return true;
    }
    return (match.red(f + 1) && match.red(f + 6) && match.red(f + 11) && match.red(f + 16)) ||
           (match.red(f + 4) && match.red(f + 7) && match.red(f + 10) && match.red(f + 13));
}

TEST(ColumnMatch, WholeMatchesEndInAWinForEitherSideOrInADraw) {
    for (const GameMode mode : kColumnModes) {
        for (const Ending ending : {Ending::LeftWins, Ending::RightWins, Ending::Draw}) {
            for (std::uint32_t seed = 1; seed <= 5; ++seed) {
                SCOPED_TRACE(windowName(windowOf(mode)) + " " + endingName(ending) + " seed " +
                             std::to_string(seed));
                WholeMatch match(mode, seed);
                ASSERT_TRUE(match.start());
                const int answered = match.playTo(ending);

                if (ending == Ending::Draw) {
                    EXPECT_EQ(answered, 32);
                    EXPECT_EQ(match.caption(kMessage), kDrawText);
                    EXPECT_EQ(match.caption(kProblemCounter), "");
                    for (const Control label :
                         {kMultiplicandHundreds, kMultiplicandTens, kMultiplicandOnes, kMultiplier,
                          kAnswerThousands, kAnswerHundreds, kAnswerTens, kAnswerOnes})
                        EXPECT_EQ(match.caption(label), "") << controlName(label);
                    EXPECT_FALSE(match.visible(kWinText));
                    for (int cell = 1; cell <= 32; ++cell) EXPECT_FALSE(match.red(cell)) << cell;
                    // The buttons stay and do nothing.
                    const auto before = match.toolkit.mark();
                    for (int digit = 0; digit <= 9; ++digit) {
                        EXPECT_TRUE(match.visible(digitButton(digit)));
                        EXPECT_TRUE(match.toolkit.click(match.form, digitButton(digit)));
                    }
                    EXPECT_TRUE(match.toolkit.since(before).empty());
                    continue;
                }

                const bool left = ending == Ending::LeftWins;
                EXPECT_LE(answered, 32);
                EXPECT_EQ(match.caption(kMessage), kBingoText);
                // The counter stays on the winning problem: a win with the seventh answer leaves "
                // 7".
                EXPECT_EQ(match.caption(kProblemCounter), " " + std::to_string(answered));
                EXPECT_TRUE(match.visible(kWinText));
                EXPECT_EQ(match.visible(kLeftWinner), left);
                EXPECT_EQ(match.visible(kRightWinner), !left);
                EXPECT_TRUE(someLineRed(match, left ? 1 : 17));
                // The loser missed every time, so none of its cards may be red: 17 to 32 after a
                // left win, 1 to 16 after a right win.
                for (int cell = left ? 17 : 1; cell < (left ? 33 : 17); ++cell)
                    EXPECT_FALSE(match.red(cell)) << cell;
                // Unlike after a draw, the digit buttons do not take the click once a side has
                // won.
                for (int digit = 0; digit <= 9; ++digit)
                    EXPECT_FALSE(match.toolkit.click(match.form, digitButton(digit)));
            }
        }
    }
}

// Holds only right after start(), before a digit is clicked: the answer row must be blank and the
// left side to move. The prompt is worked out from the state, so the product may be any.
void expectFreshMatch(const WholeMatch& match) {
    EXPECT_FALSE(match.visible(kLeftWinner));
    EXPECT_FALSE(match.visible(kRightWinner));
    EXPECT_FALSE(match.visible(kWinText));
    EXPECT_TRUE(match.visible(kLeftTurnArrow));
    EXPECT_FALSE(match.visible(kRightTurnArrow));
    EXPECT_TRUE(match.visible(kMultiplicationSign));
    EXPECT_TRUE(match.visible(kMultiplierRule));
    for (int digit = 0; digit <= 9; ++digit) EXPECT_TRUE(match.visible(digitButton(digit)));
    for (int cell = 1; cell <= 32; ++cell) {
        // The colour is on the screen and the mark in the state, so a restart has to clear both.
        EXPECT_FALSE(match.red(cell)) << cell;
        EXPECT_FALSE(match.state().cardMarked[cellIndex(cell)]);
    }
    EXPECT_EQ(match.caption(kProblemCounter), " 1");
    EXPECT_EQ(match.caption(kMessage), askFor(match.state().currentProduct));
    for (const Control label : {kAnswerThousands, kAnswerHundreds, kAnswerTens, kAnswerOnes})
        EXPECT_EQ(match.caption(label), "") << controlName(label);
    // Only three by two digits can need a ten thousands place, as 999 x 99 = 98901 does; four
    // digits in all reach 99 x 99 = 9801 at most.
    if (kindOf(match.mode).multiplicandDigits + kindOf(match.mode).multiplierDigits == 5) {
        EXPECT_EQ(match.caption(kAnswerTenThousands), "");
    }
    EXPECT_FALSE(match.caption(kMultiplicandTens).empty());
}

// The first digit after the restart is taken for the new product's highest place.
void expectEntryAtHighestPlace(WholeMatch& match) {
    const std::string product = std::to_string(match.state().currentProduct);
    // The length of the product picks the label: 3619 has four digits, so its 3 belongs in the
    // thousands. An entry count left from the old match would send it to a lower place.
    const Control highest = product.size() == 5   ? kAnswerTenThousands
                            : product.size() == 4 ? kAnswerThousands
                            : product.size() == 3 ? kAnswerHundreds
                                                  : kAnswerTens;
    match.toolkit.click(match.form, digitButton(product.front() - '0'));
    EXPECT_EQ(match.caption(highest), product.substr(0, 1));
}

TEST(ColumnMatch, StartingAgainInTheMiddleOfAnAnswerDiscardsTheMatch) {
    for (const GameMode mode : kColumnModes) {
        SCOPED_TRACE(windowName(windowOf(mode)));
        WholeMatch match(mode, 3);
        match.start();
        for (int problem = 1; problem <= 5; ++problem) match.answer(true);
        const std::string product = std::to_string(match.state().currentProduct);
        match.toolkit.click(match.form, digitButton(product.front() - '0'));
        // Makes sure that the restart falls inside an unfinished answer.
        ASSERT_EQ(match.state().entryCount, 1);
        const auto oldCards = match.state().cardNumbers;

        ASSERT_TRUE(match.start());
        expectFreshMatch(match);
        EXPECT_NE(match.state().cardNumbers, oldCards);
        expectEntryAtHighestPlace(match);
    }
}

TEST(ColumnMatch, StartingAgainAfterAWinOrADrawRestoresTheBoard) {
    for (const GameMode mode : kColumnModes) {
        for (const Ending ending : {Ending::LeftWins, Ending::RightWins, Ending::Draw}) {
            SCOPED_TRACE(windowName(windowOf(mode)) + " after " + endingName(ending));
            WholeMatch match(mode, 7);
            match.start();
            // A win locks the digit buttons and shows a winner, while a draw leaves the buttons
            // and blanks the problem. The restart has to undo either.
            match.playTo(ending);
            ASSERT_TRUE(match.start());
            expectFreshMatch(match);
            // Leaves the first digit entered, so the play below takes up the answer in the middle.
            expectEntryAtHighestPlace(match);
            // And the new match plays to its end as well.
            match.playTo(Ending::LeftWins);
            EXPECT_TRUE(match.visible(kLeftWinner));
        }
    }
}

}  // namespace
}  // namespace mirupot
