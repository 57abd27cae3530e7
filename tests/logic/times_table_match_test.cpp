/*
 * Plays whole times-table matches through the buttons, up to a win for either side or a draw after
 * all 81 problems. For a win, one side's top row holds the products that this side will be asked,
 * while the other side gets products found on no card. For the draw, a miss before each answer
 * keeps the cells unmarked. play() ticks, answers the problem on show and repeats until the window
 * shows the end.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "match/board_controls.h"
#include "match/texts.h"
#include "modes/times_table/times_table_controls.h"
#include "times_table_fixture.h"

namespace mirupot::testing {
namespace {

class TimesTableMatch : public TimesTableFixture {
  protected:
    // A win hides the digit buttons but a draw leaves them, so play() needs both this and drawn()
    // to see the end. The 0 button stands for all ten.
    bool digitButtonsShown() const { return visible(digitButton(0)); }
    bool drawn() const { return caption(kMessage) == kDraw; }

    // A pupil who waits for each read-out before answering; returns the problems posed.
    std::vector<std::pair<int, int>> play(bool missFirst) {
        std::vector<std::pair<int, int>> posed;
        while (digitButtonsShown() && !drawn()) {
            posed.push_back(problemOnShow());
            EXPECT_TRUE(tick());
            if (missFirst) {
                answerAfterAMiss(productOnShow());
            } else {
                answer(productOnShow());
            }
            // There are 81 problems. Posing an 82nd means the match did not end, and the break
            // keeps the loop finite so that the caller's size check can fail.
            if (posed.size() > 81) break;
        }
        return posed;
    }
};

struct WinCase {
    const char* name;
    std::vector<int> cells;
    std::vector<int> problems;
    Control winner;
    Control loser;
    Control arrowAtLoser;
    Control arrowAtWinner;
    int winningRowStart;
};

// Cells count from 1: cardsWithRow(17, {12, 6, 15, 20}) fills indexes 16 to 19. firstCell must
// leave room for the row within the 32 cells.
std::vector<int> cardsWithRow(int firstCell, std::vector<int> row) {
    std::vector<int> cells(32, 49);
    for (std::size_t k = 0; k < row.size(); ++k) cells[firstCell - 1 + k] = row[k];
    return cells;
}

// Turns alternate from Left, so a win for Left takes its four problems and three fillers, and one
// for Right takes four of each. The fillers, 1 x 1 up to 1 x 4, give 1 to 4, which neither card
// holds.
const WinCase kWinCases[] = {
    // Left answers 3 x 4, 2 x 3, 3 x 5 and 4 x 5: its top row.
    {"Left",
     cardsWithRow(1, {12, 6, 15, 20}),
     {34, 11, 23, 12, 35, 13, 45},
     kLeftWinner,
     kRightWinner,
     kRightTurnArrow,
     kLeftTurnArrow,
     1},
    // Right answers the even-numbered problems.
    {"Right",
     cardsWithRow(17, {12, 6, 15, 20}),
     {11, 34, 12, 23, 13, 35, 14, 45},
     kRightWinner,
     kLeftWinner,
     kLeftTurnArrow,
     kRightTurnArrow,
     17},
};

class TimesTableWin : public TimesTableMatch, public ::testing::WithParamInterface<WinCase> {};

TEST_P(TimesTableWin, CompletingARowWinsAndLeavesTheSolvedProblemOnShow) {
    const WinCase& c = GetParam();
    scriptCards(c.cells);
    for (const int code : c.problems) random.queueDraw(code, 100);
    start();
    const auto posed = play(false);
    ASSERT_EQ(posed.size(), c.problems.size());
    EXPECT_EQ(posed.back(), std::make_pair(4, 5));

    EXPECT_TRUE(visible(c.winner));
    EXPECT_FALSE(visible(c.loser));
    EXPECT_TRUE(visible(kWinText));
    EXPECT_EQ(caption(kMessage), kBingoComplete);
    // The arrow KIRIKAE turned to the losing side stays; the problem and its answer too.
    EXPECT_TRUE(visible(c.arrowAtLoser));
    EXPECT_FALSE(visible(c.arrowAtWinner));
    EXPECT_EQ(caption(kMultiplicandBox), "4");
    EXPECT_EQ(caption(kMultiplierBox), "5");
    EXPECT_EQ(caption(kFirstAnswerBox), "2");
    EXPECT_EQ(caption(kSecondAnswerBox), "0");
    EXPECT_TRUE(visible(kMultiplicationSign));
    EXPECT_TRUE(visible(kEqualsSign));
    EXPECT_TRUE(visible(kFirstRedMark));
    EXPECT_TRUE(visible(kSecondRedMark));
    EXPECT_EQ(face(), PictureId::LaughingFace);
    // The counter still reads 7 or 8, because the win stops the match before another problem is
    // counted.
    EXPECT_EQ(caption(kProblemCounter), " " + std::to_string(c.problems.size()));
    EXPECT_TRUE(wholeFieldDrawn(figures(), 4, 5));
    for (int digit = 0; digit <= 9; ++digit) EXPECT_FALSE(visible(digitButton(digit)));
    EXPECT_FALSE(visible(kHintButton));
    for (int cell = 1; cell <= 32; ++cell) {
        const bool inRow = cell >= c.winningRowStart && cell < c.winningRowStart + 4;
        EXPECT_EQ(toolkit.backColor(kForm7, cardCell(cell)),
                  inRow ? colours::Red : colours::LightGreen)
            << cell;
    }
    EXPECT_FALSE(tick());
}

TEST_P(TimesTableWin, TheWinningAnswerChimesTwiceMoreAndIsStillSpoken) {
    const WinCase& c = GetParam();
    scriptCards(c.cells);
    for (const int code : c.problems) random.queueDraw(code, 100);
    start();
    for (std::size_t k = 1; k < c.problems.size(); ++k) answer(productOnShow());
    ASSERT_EQ(problemOnShow(), std::make_pair(4, 5));
    ASSERT_TRUE(press(2));
    const auto before = toolkit.mark();
    ASSERT_TRUE(press(0));
    // 20 stands in one cell, which gives one chime, and the completed row adds two.
    EXPECT_EQ(toolkit.soundsSince(before),
              (std::vector<std::string>{"CLKANS.WAV sync", "CLKANS.WAV sync", "CLKANS.WAV sync",
                                        "WAV20.WAV sync"}));
    // Nothing after the pause: the next problem is not presented.
    EXPECT_EQ(toolkit.since(before).back(), "pause " + std::to_string(kAnswerPauseMs));
}

INSTANTIATE_TEST_SUITE_P(TimesTableSides, TimesTableWin, ::testing::ValuesIn(kWinCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimesTableMatch, AnsweringEveryProblemAfterAMissEndsInADraw) {
    // Nothing is queued here: the checks below do not depend on the cards or on the order of the
    // problems.
    start();
    const auto posed = play(true);
    ASSERT_EQ(posed.size(), 81u);
    std::set<std::pair<int, int>> all;
    for (int a = 1; a <= 9; ++a) {
        for (int b = 1; b <= 9; ++b) all.insert({a, b});
    }
    const std::set<std::pair<int, int>> distinct(posed.begin(), posed.end());
    // With 81 problems posed, equality with the full set means that each pair came exactly once, 3
    // x 4 and 4 x 3 separately.
    EXPECT_EQ(distinct, all);

    // The text is spelled out because play() itself compares with kDraw and would accept a wrong
    // wording there.
    EXPECT_EQ(caption(kMessage), "おわりです。ひきわけ！");
    EXPECT_EQ(caption(kProblemCounter), "");
    for (const Control label : kProblemLine) EXPECT_EQ(caption(label), "");
    EXPECT_TRUE(figures().empty());
    for (int cell = 1; cell <= 32; ++cell)
        EXPECT_EQ(toolkit.backColor(kForm7, cardCell(cell)), colours::LightGreen) << cell;
    EXPECT_FALSE(visible(kLeftWinner));
    EXPECT_FALSE(visible(kRightWinner));
    EXPECT_FALSE(visible(kWinText));
    for (int digit = 0; digit <= 9; ++digit) EXPECT_TRUE(visible(digitButton(digit)));
    EXPECT_TRUE(visible(kHintButton));

    // The buttons stay but do nothing, and nothing more is spoken.
    const auto before = toolkit.mark();
    for (int digit = 0; digit <= 9; ++digit) EXPECT_TRUE(press(digit));
    EXPECT_TRUE(pressHint());
    EXPECT_FALSE(tick());
    EXPECT_TRUE(toolkit.since(before).empty());
}

}  // namespace
}  // namespace mirupot::testing
