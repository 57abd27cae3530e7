/*
 * Plays problems digit by digit and checks what the window does with each press. A table gives the
 * problem, the presses and the outcome expected of each. The first test starts a fresh board for
 * every case and notes the position in the toolkit's log before a press, so that sounds and the
 * order of changes are judged for that press alone. The second test fixes all 32 problems and the
 * deal, and follows the effect of a miss over three turns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "column_board.h"
#include "match/board_controls.h"
#include "match/texts.h"
#include "modes/column/column_controls.h"

namespace mirupot {
namespace {

using testing::askFor;
using testing::captionEntry;
using testing::ColumnBoard;
using testing::Factors;
using testing::kAskHundreds;
using testing::kAskThousands;
using testing::kThenHundreds;
using testing::kThenOnes;
using testing::kThenTens;
using testing::kThenThousands;
using testing::pictureEntry;
using testing::RecordingToolkit;
using testing::soundEntry;
using testing::visibleEntry;

enum class Outcome {
    Taken,    // written into the answer row, the next place asked for
    Wrong,    // buzzer, answer row emptied, highest place asked for again
    Ignored,  // nothing at all
    Right,    // the answer is complete and the next problem comes
};

// Thousands, hundreds, tens, ones; Form8 has the ten-thousands first.
using Row = std::vector<std::string>;

// Only a Taken press states its row and prompt; for the other outcomes the checks work out what to
// expect from the problem.
struct Press {
    int digit;
    Outcome outcome;
    Row row{};                  // after a Taken press
    std::string_view prompt{};  // after a Taken press
};

// The presses start from an empty answer row, and the Right one must come last, since after it the
// window shows a problem the case knows nothing about.
struct EntryCase {
    const char* name;
    GameMode mode;
    Factors factors;
    std::vector<Press> presses;
    // False as soon as one press is Wrong; a 0 ignored as first digit does not cost the mark.
    bool marks;  // whether the finished answer marks the card
};

// After a Wrong press the digits start over from the highest place. In 456, pressing 4 and then 6
// is wrong although 6 is the ones digit, and 4, 5, 6 must follow. A 0 is ignored only where the
// highest place is asked for; in 405 it is taken as the tens digit.
const EntryCase kEntryCases[] = {
    {"36",
     GameMode::TwoByOne,
     {12, 3},
     {{3, Outcome::Taken, {"", "", "3", ""}, kThenOnes}, {6, Outcome::Right}},
     true},
    {"405",
     GameMode::TwoByOne,
     {45, 9},
     {{4, Outcome::Taken, {"", "4", "", ""}, kThenTens},
      {0, Outcome::Taken, {"", "4", "0", ""}, kThenOnes},
      {5, Outcome::Right}},
     true},
    {"1000",
     GameMode::TwoThreeByOne,
     {125, 8},
     {{1, Outcome::Taken, {"1", "", "", ""}, kThenHundreds},
      {0, Outcome::Taken, {"1", "0", "", ""}, kThenTens},
      {0, Outcome::Taken, {"1", "0", "0", ""}, kThenOnes},
      {0, Outcome::Right}},
     true},
    {"456 with a wrong second digit",
     GameMode::TwoByOne,
     {57, 8},
     {{4, Outcome::Taken, {"", "4", "", ""}, kThenTens},
      {6, Outcome::Wrong},
      {4, Outcome::Taken, {"", "4", "", ""}, kThenTens},
      {5, Outcome::Taken, {"", "4", "5", ""}, kThenOnes},
      {6, Outcome::Right}},
     false},
    {"456 with a wrong first digit",
     GameMode::TwoByOne,
     {57, 8},
     {{5, Outcome::Wrong},
      {4, Outcome::Taken, {"", "4", "", ""}, kThenTens},
      {5, Outcome::Taken, {"", "4", "5", ""}, kThenOnes},
      {6, Outcome::Right}},
     false},
    {"456 after a 0 first",
     GameMode::TwoByOne,
     {57, 8},
     {{0, Outcome::Ignored},
      {4, Outcome::Taken, {"", "4", "", ""}, kThenTens},
      {5, Outcome::Taken, {"", "4", "5", ""}, kThenOnes},
      {6, Outcome::Right}},
     true},
    {"456 with a wrong ones digit",
     GameMode::TwoByOne,
     {57, 8},
     {{4, Outcome::Taken, {"", "4", "", ""}, kThenTens},
      {5, Outcome::Taken, {"", "4", "5", ""}, kThenOnes},
      {7, Outcome::Wrong},
      {4, Outcome::Taken, {"", "4", "", ""}, kThenTens},
      {5, Outcome::Taken, {"", "4", "5", ""}, kThenOnes},
      {6, Outcome::Right}},
     false},
    {"36 after two wrong digits and a 0",
     GameMode::TwoThreeByOne,
     {12, 3},
     {{4, Outcome::Wrong},
      {0, Outcome::Ignored},
      {3, Outcome::Taken, {"", "", "3", ""}, kThenOnes},
      {5, Outcome::Wrong},
      {3, Outcome::Taken, {"", "", "3", ""}, kThenOnes},
      {6, Outcome::Right}},
     false},
    {"8991 with a wrong tens digit",
     GameMode::TwoThreeByOne,
     {999, 9},
     {{8, Outcome::Taken, {"8", "", "", ""}, kThenHundreds},
      {9, Outcome::Taken, {"8", "9", "", ""}, kThenTens},
      {8, Outcome::Wrong},
      {8, Outcome::Taken, {"8", "", "", ""}, kThenHundreds},
      {9, Outcome::Taken, {"8", "9", "", ""}, kThenTens},
      {9, Outcome::Taken, {"8", "9", "9", ""}, kThenOnes},
      {1, Outcome::Right}},
     false},
    {"759 in Form4",
     GameMode::TwoByTwo,
     {23, 33},
     {{7, Outcome::Taken, {"", "7", "", ""}, kThenTens},
      {5, Outcome::Taken, {"", "7", "5", ""}, kThenOnes},
      {9, Outcome::Right}},
     true},
    {"3619 in Form4 with a wrong ones digit",
     GameMode::TwoByTwo,
     {47, 77},
     {{3, Outcome::Taken, {"3", "", "", ""}, kThenHundreds},
      {6, Outcome::Taken, {"3", "6", "", ""}, kThenTens},
      {1, Outcome::Taken, {"3", "6", "1", ""}, kThenOnes},
      {8, Outcome::Wrong},
      {3, Outcome::Taken, {"3", "", "", ""}, kThenHundreds},
      {6, Outcome::Taken, {"3", "6", "", ""}, kThenTens},
      {1, Outcome::Taken, {"3", "6", "1", ""}, kThenOnes},
      {9, Outcome::Right}},
     false},
    // The longest product: a carry in every place of the written method.
    {"98901 in Form8 with a wrong ten-thousands digit and a wrong ones digit",
     GameMode::ThreeByTwo,
     {999, 99},
     {{8, Outcome::Wrong},
      {0, Outcome::Ignored},
      {9, Outcome::Taken, {"9", "", "", "", ""}, kThenThousands},
      {8, Outcome::Taken, {"9", "8", "", "", ""}, kThenHundreds},
      {9, Outcome::Taken, {"9", "8", "9", "", ""}, kThenTens},
      {0, Outcome::Taken, {"9", "8", "9", "0", ""}, kThenOnes},
      {2, Outcome::Wrong},
      {9, Outcome::Taken, {"9", "", "", "", ""}, kThenThousands},
      {8, Outcome::Taken, {"9", "8", "", "", ""}, kThenHundreds},
      {9, Outcome::Taken, {"9", "8", "9", "", ""}, kThenTens},
      {0, Outcome::Taken, {"9", "8", "9", "0", ""}, kThenOnes},
      {1, Outcome::Right}},
     false},
    {"1100 in Form8",
     GameMode::ThreeByTwo,
     {100, 11},
     {{1, Outcome::Taken, {"", "1", "", "", ""}, kThenHundreds},
      {1, Outcome::Taken, {"", "1", "1", "", ""}, kThenTens},
      {0, Outcome::Taken, {"", "1", "1", "0", ""}, kThenOnes},
      {0, Outcome::Right}},
     true},
};

// Problem 1 is Left's, so only cells 1 to 16 matter. More than one can hold the product, since the
// random problems after the first may repeat it.
std::vector<int> leftCellsHolding(const ColumnBoard& board, int product) {
    std::vector<int> cells;
    for (int cell = 1; cell <= 16; ++cell) {
        if (board.state().cardNumbers[cellIndex(cell)] == product) cells.push_back(cell);
    }
    return cells;
}

void expectTaken(const ColumnBoard& board, const Press& press, std::size_t before) {
    EXPECT_EQ(board.answerRow(), press.row);
    EXPECT_EQ(board.prompt(), press.prompt);
    // Shown from the first digit taken, not just once the answer is complete.
    EXPECT_TRUE(board.visible(kFirstRedMark));
    EXPECT_TRUE(board.toolkit.soundsSince(before).empty());
    EXPECT_EQ(board.caption(kProblemCounter), " 1");
}

// The row must be emptied before the buzzer sounds, and the plain face must come after it. The
// final captions could not show this, so the order is read from positions in the log.
void expectWrong(const ColumnBoard& board, int product, bool circleBefore, std::size_t before) {
    const RecordingToolkit& toolkit = board.toolkit;
    EXPECT_EQ(toolkit.soundsSince(before), std::vector<std::string>{"BUU.WAV sync"});
    const auto buzzer = toolkit.find(soundEntry("BUU.WAV", PlayMode::Sync), before);
    const auto rowEmptied = toolkit.find(captionEntry(board.form, kAnswerTens, ""), before);
    const auto plainFace = toolkit.find(pictureEntry(board.form, kPlainFace, kFace), before);
    EXPECT_LT(rowEmptied, buzzer);
    EXPECT_LT(buzzer, plainFace);
    // A missing entry gives npos, the largest value, which would pass as the last of the chain.
    // The two entries before it are covered by the comparisons.
    EXPECT_NE(plainFace, std::string::npos);
    EXPECT_EQ(toolkit.picture(board.form, kFace), PictureId::PlainFace);
    EXPECT_TRUE(board.answerRowEmpty());
    EXPECT_EQ(board.prompt(), askFor(product));
    // The red circle stays as it was, and so does the problem.
    EXPECT_EQ(board.visible(kFirstRedMark), circleBefore);
    EXPECT_EQ(board.caption(kProblemCounter), " 1");
}

// By the time the press returns, the board has moved on to problem 2, so the last digit can be
// found only in the log. The product comes from the case for the same reason: currentProduct is
// already the next one.
void expectRight(const ColumnBoard& board, const EntryCase& c, int digit, std::size_t before) {
    const RecordingToolkit& toolkit = board.toolkit;
    const WindowId form = board.form;
    const int product = c.factors.multiplicand * c.factors.multiplier;
    // The circle, the laughing face and the ones digit, then the board clears.
    const auto circle = toolkit.find(visibleEntry(form, kSecondRedMark, true), before);
    const auto laughing = toolkit.find(pictureEntry(form, kLaughingFace, kFace), before);
    const auto ones = toolkit.find(captionEntry(form, kAnswerOnes, digitText(digit)), before);
    // The first emptying after the press; it must follow the written digit, or the finished answer
    // would never show.
    const auto cleared = toolkit.find(captionEntry(form, kAnswerOnes, ""), before);
    EXPECT_LT(circle, laughing);
    EXPECT_LT(laughing, ones);
    EXPECT_LT(ones, cleared);
    EXPECT_NE(cleared, std::string::npos);

    const std::vector<int> cells = leftCellsHolding(board, product);
    // Without a cell the loop below would check nothing.
    ASSERT_FALSE(cells.empty());
    for (const int cell : cells)
        EXPECT_EQ(board.back(cardCell(cell)), c.marks ? colours::Red : colours::LightGreen) << cell;
    // One chime for each marked cell: two cells with the product give two entries. An unmarked
    // answer gives none.
    const std::vector<std::string> chimes(c.marks ? cells.size() : 0, "CLKANS.WAV sync");
    EXPECT_EQ(toolkit.soundsSince(before), chimes);

    // Either way the turn passes to Right and the next problem is on show.
    EXPECT_TRUE(board.visible(kRightTurnArrow));
    EXPECT_FALSE(board.visible(kLeftTurnArrow));
    EXPECT_EQ(board.caption(kProblemCounter), " 2");
    EXPECT_TRUE(board.answerRowEmpty());
    // Only the first problem was queued, so the next product has to be read from the window's
    // state.
    EXPECT_EQ(board.prompt(), askFor(board.state().currentProduct));
}

TEST(ColumnEntry, EachDigitIsJudgedAgainstItsPlaceTheMomentItIsPressed) {
    for (const EntryCase& c : kEntryCases) {
        SCOPED_TRACE(c.name);
        ColumnBoard board(c.mode);
        // Must come before start, which draws the problems.
        board.queueProblems({c.factors});
        board.start();
        const int product = c.factors.multiplicand * c.factors.multiplier;
        // Makes sure the queued draw gave the intended problem; otherwise the presses would be
        // judged against another product.
        ASSERT_EQ(board.state().currentProduct, product);
        for (std::size_t i = 0; i < c.presses.size(); ++i) {
            const Press& press = c.presses[i];
            SCOPED_TRACE("press " + std::to_string(i + 1) + ": " + std::to_string(press.digit));
            // These three are taken before the press, because a miss must leave the circle, and an
            // ignored digit the row, as they were.
            const bool circleBefore = board.visible(kFirstRedMark);
            const Row rowBefore = board.answerRow();
            const auto before = board.toolkit.mark();
            ASSERT_TRUE(board.press(press.digit));
            switch (press.outcome) {
                case Outcome::Taken:
                    expectTaken(board, press, before);
                    break;
                case Outcome::Wrong:
                    expectWrong(board, product, circleBefore, before);
                    break;
                case Outcome::Ignored:
                    EXPECT_TRUE(board.toolkit.since(before).empty());
                    EXPECT_EQ(board.answerRow(), rowBefore);
                    // Holds because the table has a 0 ignored only while the answer row is empty,
                    // so the highest place is still the one asked for.
                    EXPECT_EQ(board.prompt(), askFor(product));
                    break;
                case Outcome::Right:
                    expectRight(board, c, press.digit, before);
                    break;
            }
        }
    }
}

// However many wrong digits a problem takes, it stays unmarked; the next one marks again.
TEST(ColumnEntry, OnlyTheProblemWithTheWrongDigitLosesItsMark) {
    ColumnBoard board(GameMode::TwoByOne);
    // The products 11 to 42 are all different, so each answer concerns a single cell, and the
    // in-order deal tells which.
    board.queueMatchInOrder(testing::distinctProblems());
    board.start();
    // Problem 1 is 11 x 1, so 9 and 8 both miss the leading 1, and the row is empty again for
    // answerRight.
    board.press(9);
    board.press(8);
    board.answerRight();  // problem 1, cell 1
    board.answerRight();  // problem 2, cell 17
    board.answerRight();  // problem 3, cell 2
    EXPECT_EQ(board.back(cardCell(1)), colours::LightGreen);
    EXPECT_EQ(board.back(cardCell(17)), colours::Red);
    // Left's next problem after the missed one: the lost mark does not carry over to the same
    // side.
    EXPECT_EQ(board.back(cardCell(2)), colours::Red);
}

}  // namespace
}  // namespace mirupot
