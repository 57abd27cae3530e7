/*
 * Starts the program with a strong opponent, opens one mode's window from the menu, answers the
 * first problem right and saves two pictures of the window: one 1.5 seconds later, one once a
 * digit button is seen held down.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTest>
#include <QWidget>

#include "app/program.h"
#include "match/board_controls.h"
#include "platform/qt/qt_sound_player.h"
#include "platform/qt/qt_window_toolkit.h"
#include "platform/wav_voice.h"
#include "qt_player.h"
#include "support/scripted_random.h"
namespace mirupot::testing {
TEST(ZzShot, Shots) {
    QtWindowToolkit toolkit;
    QtSoundPlayer sound;
    WavVoice voice(sound, toolkit);
    ScriptedRandom random(3);
    Program program(toolkit, voice, random, StartOptions{.opponent = Opponent::Strong});
    program.start();
    GameMode mode = GameMode::TwoByOne;
    // The number is cast unchecked, and atoi turns text that is not a number into 0.
    if (getenv("SHOT_MODE")) mode = static_cast<GameMode>(atoi(getenv("SHOT_MODE")));
    qobject_cast<QAbstractButton*>(toolkit.control(WindowId::Form1, menuButtonOf(mode)))->click();
    QTest::qWait(50);
    toolkit.menuAction(windowOf(mode), MenuItem::HAJIMARI)->trigger();
    QTest::qWait(50);
    QtPlayer player(toolkit, mode);
    player.answer(player.problemOnShow()->product());
    QTest::qWait(1500);
    toolkit.windowWidget(windowOf(mode))->grab().save("/tmp/shot-thinking.png");
    // Nothing more is clicked from here; qWaitFor runs the event loop between looks, so the
    // program itself can press a button.
    bool ok = QTest::qWaitFor(
        [&] {
            for (int d = 0; d < 10; ++d) {
                if (qobject_cast<QAbstractButton*>(toolkit.control(windowOf(mode), digitButton(d)))
                        ->isDown())
                    return true;
            }
            return false;
        },
        30000);
    // EXPECT does not end the test, so the second picture is saved after a timeout too.
    EXPECT_TRUE(ok);
    toolkit.windowWidget(windowOf(mode))->grab().save("/tmp/shot-press.png");
}
}  // namespace mirupot::testing
