/*
 * Plays whole matches on a two-card board and checks which marks win, what the pupils see and hear
 * at each mark, and what is left on the window afterwards. A scripted deal ties each problem to
 * one cell, so a test picks the cells to mark by choosing which problems are answered right at
 * once; the rest are answered after a wrong digit and leave their cells open. The helper
 * playMarking drives a match that way up to a win, a draw or a given problem. Tests then compare
 * cell colours and captions, or take a mark in the toolkit's journal before an answer and read the
 * entries recorded since. Tests that loop over cases build a new board for each, so no marks carry
 * over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "column_board.h"
#include "match/board_controls.h"
#include "modes/column/column_controls.h"

namespace mirupot {
namespace {

using testing::backEntry;
using testing::captionEntry;
using testing::cellOfProblemInOrder;
using testing::ColumnBoard;
using testing::distinctProblems;
using testing::Factors;
using testing::kBingoText;
using testing::kDrawText;
using testing::RecordingToolkit;
using testing::soundEntry;

// Odd problems fall to the Left card (cells 1 to 16) and even ones to the Right (17 to 32). Cell
// 16 gives 2 * 16 - 1 = 31, cell 17 gives 2 * (17 - 16) = 2, and cell 29 gives 26. The cell must
// lie in 1 to 32; nothing checks it.
constexpr int problemOfCell(int cell) {
    return cell <= 16 ? 2 * cell - 1 : 2 * (cell - 16);
}

// Under the in-order deal with 32 different products: answers right exactly the problems behind
// `cells`, every other problem after a wrong digit, until the match ends or problem `stopBefore`
// is on show. Returns the number of the problem whose answer won, or 0.
int playMarking(ColumnBoard& board, const std::set<int>& cells, int stopBefore = 33) {
    // With the default of 33 the match runs until it is won or drawn. A smaller stopBefore leaves
    // that problem on show and unanswered, so the caller can watch its answer alone.
    for (int answered = 0;
         !board.won() && !board.drawn() && board.state().problemIndex < stopBefore; ++answered) {
        // A match has 32 problems and each pass answers one, so a 33rd pass means the problem
        // number is stuck. Failing here keeps the loop from running forever.
        if (answered == 32) {
            ADD_FAILURE() << "problem " << board.state().problemIndex << " never passes";
            return 0;
        }
        // Read before answering, because the answer moves the board on to the next problem and the
        // winning problem's number is what gets returned.
        const int problem = board.state().problemIndex;
        if (cells.count(cellOfProblemInOrder(problem)) != 0) {
            board.answerRight();
        } else {
            board.answerAfterMiss();
        }
        if (board.won()) return problem;
    }
    return 0;
}

// Four cells that all lie on one card, so the first cell is enough to tell whose line it is.
struct LineCase {
    const char* name;
    std::array<int, 4> cells;
};

// Cells count row by row, four to a row, and a Right line is the Left one with 16 added: 1, 6, 11,
// 16 becomes 17, 22, 27, 32. Each side has four rows, four columns and two diagonals.
const LineCase kLines[] = {
    {"Left row 1", {1, 2, 3, 4}},
    {"Left row 2", {5, 6, 7, 8}},
    {"Left row 3", {9, 10, 11, 12}},
    {"Left row 4", {13, 14, 15, 16}},
    {"Right row 1", {17, 18, 19, 20}},
    {"Right row 2", {21, 22, 23, 24}},
    {"Right row 3", {25, 26, 27, 28}},
    {"Right row 4", {29, 30, 31, 32}},
    {"Left column 1", {1, 5, 9, 13}},
    {"Left column 2", {2, 6, 10, 14}},
    {"Left column 3", {3, 7, 11, 15}},
    {"Left column 4", {4, 8, 12, 16}},
    {"Right column 1", {17, 21, 25, 29}},
    {"Right column 2", {18, 22, 26, 30}},
    {"Right column 3", {19, 23, 27, 31}},
    {"Right column 4", {20, 24, 28, 32}},
    {"Left diagonal from top left", {1, 6, 11, 16}},
    {"Left diagonal from top right", {4, 7, 10, 13}},
    {"Right diagonal from top left", {17, 22, 27, 32}},
    {"Right diagonal from top right", {20, 23, 26, 29}},
};

class Marking : public ::testing::Test {
  protected:
    // The deal is queued before the match starts, since starting is what uses it. The ASSERT
    // leaves only this helper, so a test goes on after a failed start.
    void startInOrder(std::vector<Factors> problems = distinctProblems()) {
        board.queueMatchInOrder(problems);
        ASSERT_TRUE(board.start());
    }
    ColumnBoard board{GameMode::TwoByOne};
};

TEST_F(Marking, EveryRowColumnAndDiagonalWinsForItsSide) {
    for (const LineCase& line : kLines) {
        SCOPED_TRACE(line.name);
        ColumnBoard board(GameMode::TwoByOne);
        board.queueMatchInOrder(distinctProblems());
        board.start();
        const bool left = line.cells.front() <= 16;
        int lastProblem = 0;
        // Problems come in rising order, so the line is complete at its highest problem number,
        // whatever the order of its cells. For 20, 23, 26, 29 the problems are 8, 14, 20, 26, and
        // the win must come at 26.
        for (const int cell : line.cells) lastProblem = std::max(lastProblem, problemOfCell(cell));

        // Comparing the exact problem also rules out a win on only part of the line.
        EXPECT_EQ(playMarking(board, {line.cells.begin(), line.cells.end()}), lastProblem);
        EXPECT_EQ(board.prompt(), kBingoText);
        EXPECT_TRUE(board.visible(kWinText));
        EXPECT_EQ(board.visible(kLeftWinner), left);
        EXPECT_EQ(board.visible(kRightWinner), !left);
        for (const int cell : line.cells) EXPECT_EQ(board.back(cardCell(cell)), colours::Red);
    }
}

struct PatternCase {
    const char* name;
    std::set<int> cells;
};

// The two large patterns mark twelve cells yet leave one open in each line. On the Left, 1, 7, 12
// and 14 stay open: one in each row and column, with 1 and 7 on the two diagonals.
const PatternCase kNoLines[] = {
    {"Left corners", {1, 4, 13, 16}},
    {"Right corners", {17, 20, 29, 32}},
    {"Left square", {1, 2, 5, 6}},
    {"Left diagonal but one", {1, 6, 11, 15}},
    {"Row across both cards", {3, 4, 17, 18}},
    {"Left all but a cell of each line", {2, 3, 4, 5, 6, 8, 9, 10, 11, 13, 15, 16}},
    {"Right all but a cell of each line", {18, 19, 20, 21, 22, 24, 25, 26, 27, 29, 31, 32}},
};

TEST_F(Marking, NoOtherPatternWins) {
    for (const PatternCase& pattern : kNoLines) {
        SCOPED_TRACE(pattern.name);
        ColumnBoard board(GameMode::TwoByOne);
        board.queueMatchInOrder(distinctProblems());
        board.start();
        EXPECT_EQ(playMarking(board, pattern.cells), 0);
        EXPECT_EQ(board.prompt(), kDrawText);
        EXPECT_FALSE(board.visible(kWinText));
        // Checking all 32 cells shows that the pattern really was marked and nothing else was;
        // otherwise a draw could merely mean that the marks were missing.
        for (int cell = 1; cell <= 32; ++cell) {
            EXPECT_EQ(board.back(cardCell(cell)),
                      pattern.cells.count(cell) ? colours::Red : colours::LightGreen)
                << cell;
        }
    }
}

// Cell 16 (problem 31) completes row 4 and column 4 together.
TEST_F(Marking, OneAnswerCompletingTwoLinesGivesOneWinDisplay) {
    startInOrder();
    // The six cells are problems 25, 27, 29, 7, 15 and 23, all before 31, which leaves both lines
    // lacking only cell 16.
    playMarking(board, {13, 14, 15, 4, 8, 12}, 31);
    ASSERT_FALSE(board.won());
    ASSERT_EQ(board.state().problemIndex, 31);

    const auto before = board.toolkit.mark();
    board.answerRight();
    ASSERT_TRUE(board.won());
    const auto journal = board.toolkit.since(before);
    EXPECT_EQ(
        std::count(journal.begin(), journal.end(), captionEntry(board.form, kMessage, kBingoText)),
        1);
    // One chime belongs to the mark and two to the win, so a win shown once per line would give
    // more than three.
    EXPECT_EQ(board.toolkit.soundsSince(before),
              (std::vector<std::string>{"CLKANS.WAV sync", "CLKANS.WAV sync", "CLKANS.WAV sync"}));
}

// The chime for the mark, the cells turn red, then the win's two chimes around its message.
TEST_F(Marking, TheWinSoundsTwoChimesAroundItsMessageAfterTheMarkedCellTurnsRed) {
    startInOrder();
    playMarking(board, {1, 2, 3}, 7);
    // Clearing the journal drops the chimes of cells 1 to 3, so that the first chime found below
    // is the one for cell 4.
    board.toolkit.clearJournal();
    ASSERT_EQ(board.state().problemIndex, 7);
    board.answerRight();  // cell 4
    ASSERT_TRUE(board.won());
    const RecordingToolkit& toolkit = board.toolkit;
    const std::string chime = soundEntry("CLKANS.WAV", PlayMode::Sync);
    const auto markChime = toolkit.find(chime);
    const auto red = toolkit.find(backEntry(board.form, cardCell(4), colours::Red));
    // The search starts at the red entry to pass over the mark's own chime.
    const auto firstWinChime = toolkit.find(chime, red);
    const auto message = toolkit.find(captionEntry(board.form, kMessage, kBingoText));
    const auto secondWinChime = toolkit.find(chime, message);
    EXPECT_LT(markChime, red);
    EXPECT_LT(red, firstWinChime);
    EXPECT_LT(firstWinChime, message);
    EXPECT_LT(message, secondWinChime);
    // A missing entry is found at npos, the largest position, so the strict ordering above already
    // proves the first four exist. Only the last one needs its own check.
    EXPECT_NE(secondWinChime, std::string::npos);
}

// Problems 1, 3 and 5 (cells 1 to 3) and problem 2 (cell 17) all have the product 48, which no
// other problem has.
TEST_F(Marking, AProductInSeveralCellsChimesForEachAndTurnsThemAllRed) {
    std::vector<Factors> problems = distinctProblems();
    for (const int problem : {1, 2, 3, 5})
        problems[static_cast<std::size_t>(problem - 1)] = {12, 4};
    startInOrder(problems);
    const std::vector<std::string> threeChimes(3, "CLKANS.WAV sync");

    auto before = board.toolkit.mark();
    board.answerRight();  // problem 1
    EXPECT_EQ(board.toolkit.soundsSince(before), threeChimes);
    // Every chime sounds before the first cell turns red.
    const auto firstRed =
        board.toolkit.find(backEntry(board.form, cardCell(1), colours::Red), before);
    const auto lastChime = board.toolkit.find(soundEntry("CLKANS.WAV", PlayMode::Sync), before + 2);
    EXPECT_LT(lastChime, firstRed);
    for (const int cell : {1, 2, 3}) EXPECT_EQ(board.back(cardCell(cell)), colours::Red);
    EXPECT_EQ(board.back(cardCell(4)), colours::LightGreen);
    // The other side's card holds 48 too and stays open.
    EXPECT_EQ(board.back(cardCell(17)), colours::LightGreen);

    before = board.toolkit.mark();
    board.answerRight();  // problem 2, Right
    EXPECT_EQ(board.toolkit.soundsSince(before), std::vector<std::string>{"CLKANS.WAV sync"});
    EXPECT_EQ(board.back(cardCell(17)), colours::Red);

    before = board.toolkit.mark();
    board.answerRight();  // problem 3: 48 again, the same three cells chime again
    EXPECT_EQ(board.toolkit.soundsSince(before), threeChimes);
    for (const int cell : {1, 2, 3}) EXPECT_EQ(board.back(cardCell(cell)), colours::Red);
    EXPECT_FALSE(board.won());
}

TEST_F(Marking, AnAnswerAfterAWrongDigitMarksNothingButPassesTheTurn) {
    startInOrder();
    auto before = board.toolkit.mark();
    board.press(board.wrongFirstDigit());
    // Taken after the wrong digit, so that any sound the miss makes is not counted against the
    // answer that follows.
    const auto afterMiss = board.toolkit.mark();
    board.answerRight();  // problem 1, after a wrong digit
    EXPECT_TRUE(board.toolkit.soundsSince(afterMiss).empty());
    EXPECT_EQ(board.back(cardCell(1)), colours::LightGreen);
    EXPECT_TRUE(board.visible(kRightTurnArrow));
    EXPECT_FALSE(board.visible(kLeftTurnArrow));
    EXPECT_EQ(board.caption(kProblemCounter), " 2");

    before = board.toolkit.mark();
    board.answerRight();  // problem 2, Right, marks again
    EXPECT_EQ(board.toolkit.soundsSince(before), std::vector<std::string>{"CLKANS.WAV sync"});
    EXPECT_EQ(board.back(cardCell(17)), colours::Red);
    EXPECT_TRUE(board.visible(kLeftTurnArrow));
    EXPECT_FALSE(board.visible(kRightTurnArrow));

    board.answerRight();  // problem 3, Left, marks again
    EXPECT_EQ(board.back(cardCell(2)), colours::Red);
    // Cell 1 stays open while later answers mark theirs: a missed problem is not made up for
    // afterwards.
    EXPECT_EQ(board.back(cardCell(1)), colours::LightGreen);
}

struct WinnerCase {
    const char* name;
    std::set<int> cells;
    Control winner, loser;
};

TEST_F(Marking, AfterAWinOnlyTheWinnerAndItsCardsRemain) {
    for (const WinnerCase& c : {WinnerCase{"Left", {5, 6, 7, 8}, kLeftWinner, kRightWinner},
                                WinnerCase{"Right", {18, 22, 26, 30}, kRightWinner, kLeftWinner}}) {
        SCOPED_TRACE(c.name);
        ColumnBoard board(GameMode::TwoByOne);
        board.queueMatchInOrder(distinctProblems());
        board.start();
        // The cases are Left row 2, won at problem 15, and Right column 2, won at problem 28. A
        // result of 0 would mean no win, and the checks below would say nothing about the end
        // display.
        ASSERT_NE(playMarking(board, c.cells), 0);
        EXPECT_TRUE(board.visible(c.winner));
        EXPECT_FALSE(board.visible(c.loser));
        EXPECT_TRUE(board.visible(kWinText));
        for (const Control gone : {kLeftTurnArrow, kRightTurnArrow, kMultiplicationSign,
                                   kFirstRedMark, kSecondRedMark, kMultiplierRule})
            EXPECT_FALSE(board.visible(gone)) << controlName(gone);
        for (const Control label :
             {kMultiplicandHundreds, kMultiplicandTens, kMultiplicandOnes, kMultiplier,
              kAnswerThousands, kAnswerHundreds, kAnswerTens, kAnswerOnes})
            EXPECT_EQ(board.caption(label), "") << controlName(label);
        for (int digit = 0; digit <= 9; ++digit) {
            EXPECT_FALSE(board.visible(digitButton(digit)));
            // Besides being hidden, the digit buttons must refuse a press, so no further answer
            // can be entered once the match is won.
            EXPECT_FALSE(board.press(digit));
        }
        // Read after the ten attempted presses, so it also shows that they left the win message in
        // place.
        EXPECT_EQ(board.prompt(), kBingoText);
    }
}

}  // namespace
}  // namespace mirupot
