// The bear played by the computer: its turns, the choice in あいて, and the pupil's answer times
// for おまかせ. Timer2 wakes it for each step; it presses through the same entry a pupil's press
// takes (pressDigit), so the judging, the sounds, the marking and the look back are the pupil's.

#include <array>

#include "match/game_window.h"

namespace mirupot {

namespace {

// The check item of each choice in あいて, in the order of the menu.
struct OpponentItem {
    Opponent opponent;
    MenuItem item;
};
constexpr std::array kOpponentItems{
    OpponentItem{Opponent::Friend, MenuItem::TOMODACHI},
    OpponentItem{Opponent::Auto, MenuItem::OMAKASE},
    OpponentItem{Opponent::Easy, MenuItem::YASASHII},
    OpponentItem{Opponent::Normal, MenuItem::FUTSUU},
    OpponentItem{Opponent::Strong, MenuItem::TSUYOI},
};

}  // namespace

void GameWindow::chooseOpponent(MenuItem item) {
    for (const OpponentItem& choice : kOpponentItems) {
        if (choice.item == item) chosenOpponent_ = choice.opponent;
    }
    // Every mark is stated: the menu may have toggled the chosen one off on its own.
    showOpponentChecks();
}

void GameWindow::showOpponentChecks() {
    for (const OpponentItem& choice : kOpponentItems)
        setMenuChecked(choice.item, choice.opponent == chosenOpponent_);
}

void GameWindow::startOpponent() {
    if (!againstComputer()) return;
    const MatchKind& kind = kindOf(mode_);
    const Strength strength =
        opponent_ == Opponent::Auto ? pupil_.strength(kind) : fixedStrength(kind, opponent_);
    const std::vector<Problem> problems = problemsOfMatch();
    computer_.startMatch(kind, strength, problems);
}

void GameWindow::problemPosed() {
    if (!againstComputer()) return;
    endComputerTurn();
    if (!state_.problemOpen || state_.matchOver) return;
    pupilPressed_ = false;
    readOut_ = false;
    if (state_.turn == Side::Left) {
        const MatchKind& kind = kindOf(mode_);
        stopwatch_.reset(kind.think.strongMs, kind.think.easyMs);
        return;
    }
    computerTurn_ = true;
    enableAnswerButtons(false);
    computer_.takeProblem(problemInPlay(), context_.random);
}

void GameWindow::problemReadOut() {
    if (!againstComputer() || !state_.problemOpen || state_.matchOver || readOut_) return;
    readOut_ = true;
    if (computerTurn_) {
        showThinking(true);
        setOpponentTimer(computer_.thinkMs(context_.random));
    } else if (!pupilPressed_) {
        setOpponentTimer(stopwatch_.start());
    }
}

void GameWindow::opponentTick() {
    if (computerTurn_) {
        computerPress();
    } else {
        setOpponentTimer(stopwatch_.tick());
    }
}

void GameWindow::computerPress() {
    // Before the problem is read out it does not answer.
    if (!readOut_) return;
    showThinking(false);
    const int digit = computer_.digitFor(placeToEnter());
    const std::int16_t problem = state_.problemIndex;
    const bool missedBefore = state_.missedThisProblem;
    context_.toolkit.showPress(window(), digitButton(digit));
    pressDigit(digit);
    // The last digit passed the turn on (or ended the match), which ended the computer's turn.
    if (!computerTurn_ || state_.problemIndex != problem) return;
    if (state_.missedThisProblem && !missedBefore) {
        showThinking(true);
        setOpponentTimer(computer_.retryMs(context_.random));
    } else {
        setOpponentTimer(computer_.gapMs(context_.random));
    }
}

void GameWindow::notePupilPress() {
    if (!againstComputer() || pupilPressed_ || !state_.problemOpen || state_.matchOver) return;
    pupilPressed_ = true;
    pupil_.noteAnswerTime(stopwatch_.stop());
    setOpponentTimer(0);
}

void GameWindow::endComputerTurn() {
    computerTurn_ = false;
    setOpponentTimer(0);
    showThinking(false);
    enableAnswerButtons(true);
}

void GameWindow::enableAnswerButtons(bool enabled) {
    if (answerButtonsDisabled_ == !enabled) return;
    answerButtonsDisabled_ = !enabled;
    for (int digit = 0; digit < kDigits; ++digit)
        context_.toolkit.setEnabled(window(), digitButton(digit), enabled);
    for (const Control button : problemArea_.buttons)
        context_.toolkit.setEnabled(window(), button, enabled);
}

void GameWindow::showThinking(bool shown) {
    if (thinkingShown_ == shown) return;
    thinkingShown_ = shown;
    setVisible(kThinking, shown);
}

void GameWindow::setOpponentTimer(int milliseconds) {
    opponentMs_ = milliseconds;
    runOpponentTimer();
}

void GameWindow::runOpponentTimer() {
    const int milliseconds = opponentHeld() ? 0 : opponentMs_;
    if (milliseconds == 0 && opponentRunningMs_ == 0) return;
    opponentRunningMs_ = milliseconds;
    context_.toolkit.setInterval(window(), kOpponentTimer, milliseconds);
}

}  // namespace mirupot
