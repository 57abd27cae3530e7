/*
 * Checks when the times-table window's timer speaks a problem and when it stays silent. Presenting
 * a problem sets the timer to 1000, and the tick that reads the problem out stops it. The tests
 * vary what happens in between: an answer before the tick, a return to the menu, a win or a draw.
 * The last fixture runs the full program instead, to show that the countdown behind the read-out
 * is shared between game windows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program.h"
#include "match/board_controls.h"
#include "times_table_fixture.h"

namespace mirupot::testing {
namespace {

using Sounds = std::vector<std::string>;

class TimesTableTimer : public TimesTableFixture {
  protected:
    void SetUp() override {
        // With 1 on the cards, neither 4 x 8 = 32 nor 8 x 9 = 72 marks a cell, so no chime mixes
        // with the spoken sounds.
        scriptCards(1);
        scriptProblems({48, 89});
        start();
    }
};

TEST_F(TimesTableTimer, TheProblemIsSpokenAtTheFirstTickAndThenTheTimerStops) {
    EXPECT_EQ(toolkit.interval(kForm7), 1000);
    const auto before = toolkit.mark();
    ASSERT_TRUE(tick());
    EXPECT_EQ(toolkit.soundsSince(before), (Sounds{"WAV4.WAV sync", "WAV8a.WAV sync"}));
    // At interval 0 the timer is off, so the next tick() has nothing to fire and returns false.
    EXPECT_EQ(toolkit.interval(kForm7), 0);
    EXPECT_FALSE(tick());
    // The problem stays on the window, unchanged by the read-out.
    EXPECT_EQ(problemOnShow(), std::make_pair(4, 8));
    EXPECT_EQ(caption(kProblemCounter), " 1");
}

TEST_F(TimesTableTimer, AfterTheSpokenAnswerTheNextProblemIsSpokenOneTickAfterItShows) {
    ASSERT_TRUE(tick());
    answer(32);
    EXPECT_EQ(toolkit.interval(kForm7), 1000);
    // Taken after the answer, so that the spoken 32 is left out and only the next problem's words
    // count.
    const auto before = toolkit.mark();
    ASSERT_TRUE(tick());
    EXPECT_EQ(toolkit.soundsSince(before), (Sounds{"WAV8B.WAV sync", "WAV9.WAV sync"}));
}

TEST_F(TimesTableTimer, AnAnswerBeforeTheTickSkipsThatReadOut) {
    auto before = toolkit.mark();
    // No tick has come yet, so the timer set by the start is still running when 32 is entered.
    answer(32);
    EXPECT_EQ(toolkit.soundsSince(before), (Sounds{"WAV30A.WAV sync", "WAV2.WAV sync"}));
    before = toolkit.mark();
    ASSERT_TRUE(tick());
    EXPECT_EQ(toolkit.soundsSince(before), (Sounds{"WAV8B.WAV sync", "WAV9.WAV sync"}));
    // The one tick spoke 8 x 9 only: 4 x 8 is not made up for, and no second tick is waiting.
    EXPECT_FALSE(tick());
}

TEST_F(TimesTableTimer, GoingBackToTheMenuDoesNotStopIt) {
    ASSERT_TRUE(toolkit.menu(kForm7, MenuItem::MENU_END));
    ASSERT_FALSE(toolkit.shown(kForm7));
    const auto before = toolkit.mark();
    // The window is hidden but its timer still runs, so the waiting 4 x 8 is spoken all the same.
    ASSERT_TRUE(tick());
    EXPECT_EQ(toolkit.soundsSince(before), (Sounds{"WAV4.WAV sync", "WAV8a.WAV sync"}));
}

// A problem answered before its read-out leaves the timer running; once the match is over its
// tick must not read out a problem that is no longer posed.
class TimesTableTimerAfterTheEnd : public TimesTableFixture {};

TEST_F(TimesTableTimerAfterTheEnd, NothingIsReadOutAfterAWin) {
    scriptCards(1);
    scriptProblems({11});
    start();
    // The cards hold 1, so this first answer already wins.
    answer(1);
    ASSERT_TRUE(visible(kWinText));
    const auto before = toolkit.mark();
    // The result is left unchecked: what counts is that nothing is spoken and that the timer is
    // off afterwards.
    tick();
    EXPECT_TRUE(toolkit.soundsSince(before).empty());
    EXPECT_EQ(toolkit.interval(kForm7), 0);
}

TEST_F(TimesTableTimerAfterTheEnd, NothingIsReadOutAfterTheDraw) {
    start();
    // The loop never ticks, so the draw is reached without a single problem having been read out.
    for (int problem = 1; problem <= 81; ++problem) answerAfterAMiss(productOnShow());
    ASSERT_EQ(caption(kMessage), "おわりです。ひきわけ！");
    const auto before = toolkit.mark();
    tick();
    EXPECT_TRUE(toolkit.soundsSince(before).empty());
    EXPECT_EQ(toolkit.interval(kForm7), 0);
}

// The countdown is the program's one value, shared by all four game windows.
class TimesTableCountdown : public ::testing::Test {
  protected:
    // ASSERT needs a function returning void, and its failure leaves this helper only, not the
    // calling test.
    void open(Control menuButton) { ASSERT_TRUE(toolkit.click(WindowId::Form1, menuButton)); }

    RecordingToolkit toolkit;
    ScriptedRandom random;
    // Members are built in the order they are declared, so program must come after the toolkit and
    // random source it is given.
    Program program{toolkit, toolkit, random};
};

TEST_F(TimesTableCountdown, TheTimesTableStartAndTickUseTheProgramsCountdown) {
    program.start();
    open(menuButtonOf(GameMode::TimesTable));
    ASSERT_TRUE(toolkit.menu(kForm7, MenuItem::HAJIMARI));
    EXPECT_EQ(program.speakCountdown(), 1);
    ASSERT_TRUE(toolkit.tick(kForm7));
    EXPECT_EQ(program.speakCountdown(), 0);
}

TEST_F(TimesTableCountdown, AStartInAnotherWindowSetsItToOneAgain) {
    program.start();
    open(menuButtonOf(GameMode::TimesTable));
    ASSERT_TRUE(toolkit.menu(kForm7, MenuItem::HAJIMARI));
    ASSERT_TRUE(toolkit.tick(kForm7));
    // The countdown must have reached 0 here, or a 1 left from the first start would satisfy the
    // last check.
    ASSERT_EQ(program.speakCountdown(), 0);
    ASSERT_TRUE(toolkit.menu(kForm7, MenuItem::MENU_END));
    open(menuButtonOf(GameMode::TwoByOne));
    ASSERT_TRUE(toolkit.menu(WindowId::Form5, MenuItem::HAJIMARI));
    EXPECT_EQ(program.speakCountdown(), 1);
}

}  // namespace
}  // namespace mirupot::testing
