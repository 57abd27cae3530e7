/*
 * Runs the whole program against a toolkit that records what is done to the windows and plays back
 * clicks, menu choices and the frame's close box. A test starts the program, acts on the menu
 * window Form1 or on a game window, then checks both the resulting controls and the journal of
 * entries written since a mark. Most tests walk one table of cases, so the same expectations hold
 * for every game mode listed there. Within a test the program and journal carry over from case to
 * case, which is why marks are taken just before the action under test.
 */
#include "app/program.h"

#include <gtest/gtest.h>

#include "app/menu_controls.h"
#include "match/board_controls.h"
#include "modes/column/column_controls.h"
#include "modes/times_table/times_table_controls.h"
#include "support/recording_toolkit.h"
#include "support/scripted_random.h"

namespace mirupot {
namespace {

using testing::RecordingToolkit;
using testing::ScriptedRandom;
using testing::soundEntry;
using testing::visibleEntry;

// Ties together the three handles a test needs: the button to click on Form1, the mode to ask the
// program about, and the window to ask the toolkit about.
struct MenuCase {
    Control button;
    GameMode mode;
    WindowId window;
};

// A mode is covered by the looping tests only through its row here. The order matters in one test,
// which pairs each row with the one after it.
constexpr MenuCase kMenuCases[] = {
    {kTimesTableButton, GameMode::TimesTable, WindowId::Form7},
    {kTwoByOneButton, GameMode::TwoByOne, WindowId::Form5},
    {kTwoThreeByOneButton, GameMode::TwoThreeByOne, WindowId::Form2},
    {kTwoByTwoButton, GameMode::TwoByTwo, WindowId::Form4},
    {Command(11), GameMode::ThreeByTwo, Form(8)},
};

class ProgramTest : public ::testing::Test {
  protected:
    // The path given here is the one expected as current directory once a game window has loaded.
    RecordingToolkit toolkit{"/usr/share/mirupot"};
    ScriptedRandom random;
    // Members are initialised in the order they are declared, so the toolkit and the random source
    // have to stand above the program that is constructed from them. The one toolkit fills two of
    // the constructor's parameters.
    Program program{toolkit, toolkit, random};
};

TEST_F(ProgramTest, StartShowsTheMenuWindowAndNothingElse) {
    program.start();
    EXPECT_TRUE(toolkit.shown(WindowId::Form1));
    for (const MenuCase& c : kMenuCases) {
        EXPECT_FALSE(toolkit.isBuilt(c.window)) << windowName(c.window);
        // A game window does not exist until its button is first clicked; until then the program
        // answers with a null pointer.
        EXPECT_EQ(program.gameWindow(c.mode), nullptr);
    }
    EXPECT_TRUE(toolkit.soundsSince().empty());
}

TEST_F(ProgramTest, EachMenuButtonLoadsItsWindowWithTheChimeIntoTheResetLook) {
    program.start();
    for (const MenuCase& c : kMenuCases) {
        SCOPED_TRACE(windowName(c.window));
        // Earlier rows have already put the same chime and a menu clearing into the journal, so
        // the searches below must begin at this row's click.
        const auto before = toolkit.mark();
        ASSERT_TRUE(toolkit.click(WindowId::Form1, c.button));
        EXPECT_TRUE(toolkit.shown(c.window));
        // An assertion that stops the test, because the pointer is dereferenced further down.
        ASSERT_NE(program.gameWindow(c.mode), nullptr);
        EXPECT_EQ(toolkit.soundsSince(before), std::vector<std::string>{"CLKANS.WAV async"});
        EXPECT_EQ(toolkit.currentDirectory(), "/usr/share/mirupot");
        // The menu's drawings are cleared before the window shows.
        EXPECT_EQ(toolkit.since(before).front(), "Form1 cls");
        // The chime starts before the reset look; the window shows after both.
        const auto chime = toolkit.find(soundEntry("CLKANS.WAV", PlayMode::Async), before);
        // The multiplication sign being made visible serves as the marker for the reset look. A
        // search that finds nothing gives npos, the largest value, so a missing chime or reset
        // entry fails the comparisons below.
        const auto reset = toolkit.find(visibleEntry(c.window, kMultiplicationSign, true), before);
        const auto show = toolkit.find(windowName(c.window) + " show", before);
        EXPECT_LT(chime, reset);
        EXPECT_LT(reset, show);

        EXPECT_TRUE(toolkit.visible(c.window, kLeftTurnArrow));
        EXPECT_FALSE(toolkit.visible(c.window, kRightTurnArrow));
        EXPECT_TRUE(toolkit.visible(c.window, kMultiplicationSign));
        EXPECT_FALSE(toolkit.visible(c.window, kLeftWinner));
        EXPECT_FALSE(toolkit.visible(c.window, kRightWinner));
        EXPECT_FALSE(toolkit.visible(c.window, kWinText));
        for (int digit = 0; digit <= 9; ++digit)
            EXPECT_TRUE(toolkit.visible(c.window, digitButton(digit)));
        for (int cell = 1; cell <= 32; ++cell) {
            EXPECT_EQ(toolkit.backColor(c.window, cardCell(cell)), colours::LightGreen);
            EXPECT_EQ(toolkit.caption(c.window, cardCell(cell)), "");
        }
        // The expected controls differ by kind: the times tables have an equals sign and a hint
        // button, the other modes a rule under the multiplier.
        if (c.mode == GameMode::TimesTable) {
            EXPECT_TRUE(toolkit.visible(c.window, kEqualsSign));
            EXPECT_TRUE(toolkit.visible(c.window, kHintButton));
        } else {
            EXPECT_TRUE(toolkit.visible(c.window, kMultiplierRule));
        }
        // No match has started: the greeting stays and the counter shows its stars.
        EXPECT_EQ(toolkit.caption(c.window, kProblemCounter), "*****");
        EXPECT_NE(toolkit.caption(c.window, kMessage).find("MIRUPOT"), std::string::npos);
        const MatchState& state = program.gameWindow(c.mode)->state();
        EXPECT_FALSE(state.problemOpen);
        EXPECT_EQ(state.turn, Side::Left);
        EXPECT_EQ(state.problemIndex, 0);
    }
    // All four stay loaded at once.
    for (const MenuCase& c : kMenuCases) EXPECT_TRUE(toolkit.shown(c.window));
}

TEST_F(ProgramTest, DigitButtonsDoNothingBeforeTheFirstMatch) {
    program.start();
    for (const MenuCase& c : kMenuCases) {
        SCOPED_TRACE(windowName(c.window));
        toolkit.click(WindowId::Form1, c.button);
        // Loading the window writes entries of its own, so the mark comes after that click. From
        // here the journal must stay empty: no sound, no changed control.
        const auto before = toolkit.mark();
        for (int digit = 0; digit <= 9; ++digit) toolkit.click(c.window, digitButton(digit));
        if (c.mode == GameMode::TimesTable) toolkit.click(c.window, kHintButton);
        EXPECT_TRUE(toolkit.since(before).empty());
    }
}

TEST_F(ProgramTest, BackHidesTheWindowAndTheMenuShowsItAgainAsLeftWithoutChime) {
    program.start();
    for (const MenuCase& c : kMenuCases) {
        SCOPED_TRACE(windowName(c.window));
        toolkit.click(WindowId::Form1, c.button);
        ASSERT_TRUE(toolkit.menu(c.window, MenuItem::HAJIMARI));
        // Copied by value on purpose: a reference would follow the window's state and compare it
        // with itself after the reopening.
        const MatchState before = program.gameWindow(c.mode)->state();
        const std::string problemNumber = toolkit.caption(c.window, kProblemCounter);
        const std::string prompt = toolkit.caption(c.window, kMessage);

        ASSERT_TRUE(toolkit.menu(c.window, MenuItem::MENU_END));
        EXPECT_FALSE(toolkit.shown(c.window));
        EXPECT_TRUE(toolkit.shown(WindowId::Form1));

        const auto reopen = toolkit.mark();
        toolkit.click(WindowId::Form1, c.button);
        EXPECT_TRUE(toolkit.shown(c.window));
        EXPECT_TRUE(toolkit.soundsSince(reopen).empty());
        // Comparing the complete journal shows that nothing was reset: a reload would add the
        // chime and the reset look between or after these two entries.
        EXPECT_EQ(toolkit.since(reopen),
                  (std::vector<std::string>{"Form1 cls", windowName(c.window) + " show"}));
        const MatchState& after = program.gameWindow(c.mode)->state();
        EXPECT_EQ(after.problemIndex, before.problemIndex);
        EXPECT_EQ(after.turn, before.turn);
        EXPECT_EQ(after.currentProduct, before.currentProduct);
        EXPECT_EQ(after.cardNumbers, before.cardNumbers);
        EXPECT_EQ(toolkit.caption(c.window, kProblemCounter), problemNumber);
        EXPECT_EQ(toolkit.caption(c.window, kMessage), prompt);
    }
}

// The window comes to the front as the pupil left it, over the menu window and another game
// window: its match goes on, nothing on it changes, nothing sounds.
TEST_F(ProgramTest, ClickingTheButtonOfAShownWindowOnlyBringsItToTheFront) {
    program.start();
    for (std::size_t i = 0; i < std::size(kMenuCases); ++i) {
        const MenuCase& c = kMenuCases[i];
        // The next row, wrapping round at the end: for i = 4 of five rows, (4 + 1) % 5 = 0, so the
        // last window is paired with the first.
        const MenuCase& other = kMenuCases[(i + 1) % std::size(kMenuCases)];
        SCOPED_TRACE(windowName(c.window));
        // From the second row on, this window is already loaded, having been the previous row's
        // other window. Starting a match next gives each row the same footing.
        toolkit.click(WindowId::Form1, c.button);
        ASSERT_TRUE(toolkit.menu(c.window, MenuItem::HAJIMARI));
        toolkit.click(c.window, digitButton(0));
        toolkit.click(WindowId::Form1, other.button);
        // The test means something only if the other window really covers this one before the
        // click.
        ASSERT_EQ(toolkit.front(), other.window);
        // These are copies taken before the click, to be compared with the controls and figures
        // after it.
        const auto controls = toolkit.controls(c.window);
        const auto figures = toolkit.figures(c.window);
        const auto otherControls = toolkit.controls(other.window);

        const auto before = toolkit.mark();
        ASSERT_TRUE(toolkit.click(WindowId::Form1, c.button));
        EXPECT_EQ(toolkit.front(), c.window);
        EXPECT_TRUE(toolkit.shown(WindowId::Form1));
        EXPECT_TRUE(toolkit.shown(other.window));
        EXPECT_TRUE(toolkit.controls(c.window) == controls) << "the window changed";
        EXPECT_EQ(toolkit.figures(c.window), figures);
        EXPECT_TRUE(toolkit.controls(other.window) == otherControls) << "the other window changed";
        EXPECT_TRUE(toolkit.soundsSince(before).empty());
        EXPECT_EQ(toolkit.since(before),
                  (std::vector<std::string>{"Form1 cls", windowName(c.window) + " show"}));
    }
}

TEST_F(ProgramTest, TheFrameCloseBoxOfAGameWindowHidesItLikeBack) {
    program.start();
    toolkit.click(WindowId::Form1, kTwoByTwoButton);
    ASSERT_TRUE(toolkit.close(WindowId::Form4));
    EXPECT_FALSE(toolkit.shown(WindowId::Form4));
    // Closing a game window leaves the program running, unlike closing Form1, which ends it.
    EXPECT_FALSE(toolkit.ended());
    const auto reopen = toolkit.mark();
    toolkit.click(WindowId::Form1, kTwoByTwoButton);
    // Silence on reopening tells hiding from unloading, since a first load plays the chime.
    EXPECT_TRUE(toolkit.soundsSince(reopen).empty());
}

TEST_F(ProgramTest, QuitFromTheMenuEndsTheProgramAtOnceInTheMiddleOfAMatch) {
    program.start();
    toolkit.click(WindowId::Form1, kTwoByOneButton);
    toolkit.menu(WindowId::Form5, MenuItem::HAJIMARI);
    const auto before = toolkit.mark();
    ASSERT_TRUE(toolkit.menu(WindowId::Form1, MenuItem::MENU_END));
    EXPECT_TRUE(toolkit.ended());
    // The single entry shows that quitting neither asks a question nor hides windows or plays a
    // sound first, even with a match under way.
    EXPECT_EQ(toolkit.since(before), std::vector<std::string>{"end"});
}

TEST_F(ProgramTest, ClosingTheMenuWindowEndsTheProgram) {
    program.start();
    // A game window is open here, and closing Form1 still ends the program.
    toolkit.click(WindowId::Form1, kTimesTableButton);
    ASSERT_TRUE(toolkit.close(WindowId::Form1));
    EXPECT_TRUE(toolkit.ended());
}

}  // namespace
}  // namespace mirupot
