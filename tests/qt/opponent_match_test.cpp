// One pupil against the computer on the real Qt windows: the rabbit's clicks are the only
// presses the test makes; the bear's turns are played by the program itself, woken by its own
// timers (here twenty times as fast as the table's pace).

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <string>
#include <vector>

#include "app/program.h"
#include "brief_pause_toolkit.h"
#include "heard_sounds.h"
#include "match/board_controls.h"
#include "platform/qt/qt_sound_player.h"
#include "platform/qt/qt_window_toolkit.h"
#include "platform/wav_voice.h"
#include "qt_player.h"
#include "support/scripted_random.h"

namespace mirupot::testing {
namespace {

constexpr int kSpeedUp = 20;
// Real milliseconds allowed for one bear's turn, after the speed-up.
constexpr int kLongestTurnMs = 20000;

// Builds the same chain of objects as QtMatchBench, but passes kSpeedUp to the pausing toolkit.
// Members are constructed in the order they are declared and later ones are given earlier ones, so
// that order must stay.
class AgainstTheComputer : public ::testing::TestWithParam<GameMode> {
  protected:
    AgainstTheComputer() { program.start(); }

    QAbstractButton* button(Control control) const {
        return qobject_cast<QAbstractButton*>(toolkit.control(windowOf(GetParam()), control));
    }
    // True only if every digit button is in the given state; with a mixture, both
    // digitsEnabled(true) and digitsEnabled(false) are false.
    bool digitsEnabled(bool enabled) const {
        for (int d = 0; d < kDigits; ++d) {
            if (button(digitButton(d))->isEnabled() != enabled) return false;
        }
        return true;
    }
    bool shown(Control control) const {
        return toolkit.control(windowOf(GetParam()), control)->isVisible();
    }

    QtWindowToolkit toolkit;
    BriefPauseToolkit paced{toolkit, 1, kSpeedUp};
    QtSoundPlayer realSound;
    HeardSounds sound{realSound};
    WavVoice voice{sound, paced};
    ScriptedRandom random{7};
    Program program{paced, voice, random};
};

TEST_P(AgainstTheComputer, TheRabbitAlonePlaysAMatchAgainstTsuyoiToItsEnd) {
    const GameMode mode = GetParam();
    const WindowId form = windowOf(mode);
    QTest::mouseClick(
        qobject_cast<QAbstractButton*>(toolkit.control(WindowId::Form1, menuButtonOf(mode))),
        Qt::LeftButton);
    QAction* tsuyoi = toolkit.menuAction(form, MenuItem::TSUYOI);
    ASSERT_TRUE(toolkit.menuAction(form, MenuItem::TOMODACHI)->isChecked());
    tsuyoi->trigger();
    EXPECT_TRUE(tsuyoi->isChecked());
    EXPECT_FALSE(toolkit.menuAction(form, MenuItem::TOMODACHI)->isChecked());
    toolkit.menuAction(form, MenuItem::HAJIMARI)->trigger();

    QtPlayer rabbit(toolkit, mode);
    int bearTurns = 0;
    bool sawThinking = false;
    bool sawPress = false;
    // Each pass is one problem, answered by whichever side has the turn. The limit of 81, the
    // number of times-table problems, stops a match that never ends.
    for (int problem = 1; !rabbit.won() && !rabbit.drawn(); ++problem) {
        ASSERT_LE(problem, 81);
        if (rabbit.sideToAnswer() == Side::Left) {
            ASSERT_TRUE(digitsEnabled(true));
            rabbit.answer(rabbit.problemOnShow()->product());
            QCoreApplication::processEvents();
            continue;
        }
        ++bearTurns;
        EXPECT_TRUE(digitsEnabled(false));
        // The accessible state is checked as well, so a screen reader also reports the buttons as
        // disabled.
        QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(button(digitButton(0)));
        EXPECT_TRUE(heard->state().disabled);
        if (bearTurns == 1) {
            // Clicks and keys on its turn do nothing, then or later.
            for (int d = 0; d < kDigits; ++d)
                QTest::mouseClick(button(digitButton(d)), Qt::LeftButton);
            // Sent to the window and not to a button, so disabled buttons alone would not stop it.
            QTest::keyClick(toolkit.windowWidget(form), Qt::Key_5);
        }
        // Waiting runs the event loop, which lets the program's timers fire and the bear play. The
        // condition is polled again and again, and also notes what is seen on the way.
        const bool ended = QTest::qWaitFor(
            [&] {
                // The thinking sign and a pressed button show for only part of a turn, so
                // sightings are kept once made; one in the whole match is enough.
                sawThinking = sawThinking || shown(kThinking);
                for (int d = 0; d < kDigits; ++d)
                    sawPress = sawPress || button(digitButton(d))->isDown();
                return rabbit.won() || rabbit.drawn() || rabbit.sideToAnswer() == Side::Left;
            },
            kLongestTurnMs);
        ASSERT_TRUE(ended) << "the bear's turn did not end";
        // Catches a click or key from the bear's turn that was held back and entered later. It is
        // skipped if the match was won on this turn, as no next problem follows.
        if (bearTurns == 1 && !rabbit.won()) {
            // The rabbit's next problem, with nothing entered.
            EXPECT_EQ(rabbit.text(mode == GameMode::TimesTable ? Label(35) : Label(36)), QString());
        }
    }
    // Without this, a match in which the bear never had a turn would skip the checks in its
    // branch.
    EXPECT_GT(bearTurns, 0);
    EXPECT_TRUE(sawThinking);
    EXPECT_TRUE(sawPress);
    EXPECT_FALSE(shown(kThinking));
    // The rabbit answered everything right: each buzzer was the bear's, once a problem at most.
    const auto buzzers = std::count(sound.heard().begin(), sound.heard().end(), "BUU.WAV");
    // An upper limit, not an exact count, since a bear that makes no mistakes sounds no buzzer.
    EXPECT_LE(buzzers, bearTurns);
    // A timer still running here could wake the bear after the match is over.
    EXPECT_FALSE(toolkit.timer(form, kOpponentTimer)->isActive());
}

// Covers the times tables and both one-digit and two-digit multipliers; each case is named after
// its window, which must therefore differ between modes.
INSTANTIATE_TEST_SUITE_P(TimesTableAndColumns, AgainstTheComputer,
                         ::testing::Values(GameMode::TimesTable, GameMode::TwoByOne,
                                           GameMode::ThreeByTwo),
                         [](const auto& info) { return windowName(windowOf(info.param)); });

}  // namespace
}  // namespace mirupot::testing
