/*
 * Follows the game windows through opening, leaving and reopening, and reads the boards and the
 * sounds through the bench. A window has no widget until it is first opened from the menu; after
 * that MENU_END only hides it, and its match must still be there when it is shown again. The last
 * two tests open several windows in one program to check that matches and timers stay apart.
 */
#include <gtest/gtest.h>

#include <QTimer>
#include <QWidget>
#include <string>
#include <vector>

#include "match/board_controls.h"
#include "match_bench.h"

namespace mirupot::testing {
namespace {

using Heard = std::vector<std::string>;

constexpr GameMode kModes[] = {GameMode::TimesTable, GameMode::TwoByOne, GameMode::TwoThreeByOne,
                               GameMode::TwoByTwo};

// The menu and its four game windows on the real Qt widgets.
class Navigation : public ::testing::TestWithParam<GameMode> {
  protected:
    QWidget* window(GameMode mode) { return bench.toolkit().windowWidget(windowOf(mode)); }
    QWidget* menuWindow() { return bench.toolkit().windowWidget(WindowId::Form1); }

    QtMatchBench bench;
};

TEST_P(Navigation, TheFirstShowChimesOnceIntoTheResetLook) {
    ASSERT_TRUE(menuWindow()->isVisible());
    EXPECT_EQ(window(GetParam()), nullptr);
    bench.openFromMenu(GetParam());
    // Nothing has cleared the list since the program started, so the single entry also shows that
    // the menu window came up without a sound.
    EXPECT_EQ(bench.heard(), Heard{"CLKANS.WAV"});
    QtPlayer board = bench.player(GetParam());
    EXPECT_TRUE(board.shown(kLeftTurnArrow));
    EXPECT_FALSE(board.shown(kRightTurnArrow));
    EXPECT_FALSE(board.shown(kWinText));
    // The first and last cells of both cards: 1 to 16 and 17 to 32.
    for (int cell : {1, 16, 17, 32}) {
        EXPECT_EQ(board.backColour(cardCell(cell)), QColor(0x80, 0xFF, 0x80));
        EXPECT_EQ(board.text(cardCell(cell)), "");
    }
    EXPECT_EQ(board.text(kProblemCounter), "*****");
    EXPECT_TRUE(menuWindow()->isVisible());
}

TEST_P(Navigation, BackHidesTheWindowAndTheMenuShowsItAgainAsItWasWithoutAChime) {
    bench.openFromMenu(GetParam());
    bench.HAJIMARI(GetParam());
    QtPlayer board = bench.player(GetParam());
    // One right answer moves the match off its starting state, so a window that was reset on
    // reopening would differ in its counter and its side to answer.
    board.answer(board.problemOnShow()->product());
    const QString counter = board.text(kProblemCounter);
    const QString firstCell = board.text(cardCell(1));
    const QString prompt = board.text(kMessage);
    ASSERT_EQ(counter, " 2");

    bench.choose(GetParam(), MenuItem::MENU_END);
    EXPECT_FALSE(window(GetParam())->isVisible());
    EXPECT_TRUE(menuWindow()->isVisible());

    // The count is compared, not an empty list, because the start and the answer may have played
    // sounds of their own.
    const auto heardBefore = bench.heard().size();
    bench.openFromMenu(GetParam());
    EXPECT_EQ(bench.heard().size(), heardBefore);
    EXPECT_EQ(board.text(kProblemCounter), counter);
    EXPECT_EQ(board.text(cardCell(1)), firstCell);
    EXPECT_EQ(board.text(kMessage), prompt);
    // Left answers problem 1, so Right is due now; a match begun afresh would have Left to answer.
    EXPECT_EQ(board.sideToAnswer(), Side::Right);
}

INSTANTIATE_TEST_SUITE_P(Windows, Navigation, ::testing::ValuesIn(kModes),
                         [](const auto& info) { return windowName(windowOf(info.param)); });

TEST(NavigationBetweenWindows, TwoWindowsStayLoadedEachWithItsOwnMatch) {
    QtMatchBench bench;
    bench.openFromMenu(GameMode::TwoByOne);
    bench.HAJIMARI(GameMode::TwoByOne);
    bench.openFromMenu(GameMode::TwoByTwo);
    bench.HAJIMARI(GameMode::TwoByTwo);
    QtPlayer form5 = bench.player(GameMode::TwoByOne);
    QtPlayer form4 = bench.player(GameMode::TwoByTwo);
    // Answered only once both matches are running: if the windows shared a match, the counter of
    // form4 would move to " 2" as well.
    form5.answer(form5.problemOnShow()->product());

    EXPECT_TRUE(bench.toolkit().windowWidget(WindowId::Form5)->isVisible());
    EXPECT_TRUE(bench.toolkit().windowWidget(WindowId::Form4)->isVisible());
    EXPECT_EQ(form5.text(kProblemCounter), " 2");
    EXPECT_EQ(form4.text(kProblemCounter), " 1");
    // Clicking the button of a window already shown changes nothing in it, and plays nothing.
    const auto heardBefore = bench.heard().size();
    bench.openFromMenu(GameMode::TwoByOne);
    EXPECT_EQ(bench.heard().size(), heardBefore);
    EXPECT_EQ(form5.text(kProblemCounter), " 2");
}

// Only the times tables act on Timer1: a column window waiting for an answer never wakes up.
TEST(NavigationBetweenWindows, OnlyTheTimesTableWindowRunsItsTimer) {
    // One bench serves all the modes, so the windows opened earlier still have their matches under
    // way while the next timer is checked.
    QtMatchBench bench;
    for (const GameMode mode : kModes) {
        SCOPED_TRACE(windowName(windowOf(mode)));
        bench.openFromMenu(mode);
        bench.HAJIMARI(mode);
        ASSERT_NE(bench.timer1(mode), nullptr);
        EXPECT_EQ(bench.timer1(mode)->isActive(), mode == GameMode::TimesTable);
    }
}

}  // namespace
}  // namespace mirupot::testing
