#pragma once

// The whole program on the recording toolkit with one game window open, the bear played by the
// computer: the rabbit's hands, and time passing as the toolkit's timers tick.

#include <cstdint>
#include <string>
#include <vector>

#include "app/program.h"
#include "match/board_controls.h"
#include "support/recording_toolkit.h"
#include "support/scripted_random.h"

namespace mirupot::testing {

// One problem of the bear's as the journal shows it: the problem, the digits the computer
// pressed (as the buttons showed them) and whether the buzzer sounded.
struct BearTurn {
    Problem problem;
    std::vector<int> presses;
    int pressesBeforeBuzzer = -1;  // -1: no buzzer
    int thinkMs = 0;               // the wait before its first digit
    bool slipped() const { return pressesBeforeBuzzer >= 0; }
};

// How a test case names the opponent ("Strong").
std::string opponentName(Opponent opponent);

class OpponentBench {
  public:
    // The window opened from the menu, with あいて checked at `opponent` from the start.
    OpponentBench(GameMode mode, Opponent opponent, std::uint32_t seed = 1);

    RecordingToolkit toolkit;
    ScriptedRandom random;
    Program program;
    const GameMode mode;
    const WindowId form;

    const GameWindow& window() const { return *program.gameWindow(mode); }
    bool start() { return toolkit.menu(form, MenuItem::HAJIMARI); }
    bool choose(MenuItem item) { return toolkit.menu(form, item); }

    // What the pupil sees.
    Problem problemOnShow() const;  // all 0 while none shows
    bool bearsTurn() const { return toolkit.visible(form, kRightTurnArrow); }
    bool won() const { return toolkit.visible(form, kWinText); }
    bool drawn() const;
    bool over() const { return won() || drawn(); }
    bool digitsEnabled() const;  // every digit button; false when they differ
    bool digitsDisabled() const;
    bool thinkingShown() const { return toolkit.visible(form, kThinking); }
    int opponentInterval() const { return toolkit.interval(form, kOpponentTimer); }

    // The rabbit answers the problem on show: right, or after one wrong first digit.
    void rabbitAnswers(bool missFirst = false);
    // Time passes until the next timer that runs ticks (Timer1 first, the problem's
    // read-out); false when none runs.
    bool tickNext();
    // Time passes until the rabbit is to answer or the match is over: the bear's turn (from the
    // problem's read-out in the times tables), as the journal shows it.
    BearTurn letTheBearPlay();

    // A whole match from はじめる: the rabbit answers every problem right, or misses each one
    // first when `rabbitMisses`; returns the bear's turns.
    std::vector<BearTurn> playMatch(bool rabbitMisses = false);
};

}  // namespace mirupot::testing
