#include "match/game_window.h"

#include <array>
#include <string>
#include <vector>

#include "match/bingo_lines.h"
#include "match/review_controls.h"
#include "match/texts.h"
#include "platform/layout.h"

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

GameWindow::GameWindow(GameMode mode, GameContext context, const ProblemArea& problemArea,
                       Opponent opponent)
    : context_(context), mode_(mode), problemArea_(problemArea), chosenOpponent_(opponent) {}

void GameWindow::Load() {
    setVisible(kLeftTurnArrow, true);
    setVisible(kRightTurnArrow, false);
    setAllVisible(problemArea_.signs, false);
    // Every sound is played by its full path, so a directory that cannot be entered harms
    // nothing.
    context_.toolkit.changeDirectory(context_.toolkit.programDirectory());
    play(Cue::Chime, PlayMode::Async);
    SAISHO();
    showMenuChecks();
    showOpponentChecks();
    // There is nothing to look back on before the first match.
    setMenuEnabled(MenuItem::FURIKAERI, false);
}

void GameWindow::click(Control button) {
    if (button == kReviewClose) {
        if (reviewOpen_) closeReview(true);
        return;
    }
    // The panel covers the board: its buttons wait until it is closed.
    if (reviewOpen_) return;
    // The answer buttons are the computer's on its turn, and disabled: a press that still
    // reaches the window changes nothing.
    if (computerTurn_) return;
    if (const int digit = digitOfButton(button); digit >= 0) {
        notePupilPress();
        pressDigit(digit);
    } else {
        pressButton(button);
    }
}

void GameWindow::shown() {
    if (!away_) return;
    away_ = false;
    runOpponentTimer();
}

void GameWindow::choose(Control list, int line) {
    if (!reviewOpen_ || line < 0) return;
    for (const Side side : {Side::Left, Side::Right}) {
        if (list != reviewList(side)) continue;
        const std::span<const Problem> missed = missed_.of(side);
        if (static_cast<std::size_t>(line) < missed.size())
            sayAgain(missed[static_cast<std::size_t>(line)]);
    }
}

void GameWindow::menu(MenuItem item) {
    switch (item) {
        case MenuItem::HAJIMARI:
            HAJIMARI();
            break;
        case MenuItem::MENU_END:
            MENU_END();
            break;
        case MenuItem::L1:
        case MenuItem::L2:
            chooseLevel(item);
            break;
        case MenuItem::DAN1:
        case MenuItem::DAN2:
        case MenuItem::DAN3:
        case MenuItem::DAN4:
        case MenuItem::DAN5:
        case MenuItem::DAN6:
        case MenuItem::DAN7:
        case MenuItem::DAN8:
        case MenuItem::DAN9:
        case MenuItem::ZENBU:
            chooseDan(item);
            break;
        case MenuItem::FURIKAERI:
            FURIKAERI();
            break;
        case MenuItem::TOMODACHI:
        case MenuItem::OMAKASE:
        case MenuItem::YASASHII:
        case MenuItem::FUTSUU:
        case MenuItem::TSUYOI:
            chooseOpponent(item);
            break;
        case MenuItem::HINT:
        case MenuItem::DAN:
        case MenuItem::AITE:
            break;
    }
}

void GameWindow::tick(Control timer) {
    if (timer == kProblemTimer && !reviewOpen_) timerTick();
    if (timer == kOpponentTimer && !opponentHeld() && opponentMs_ > 0) opponentTick();
}

void GameWindow::closeRequested() {
    MENU_END();
}

void GameWindow::beginMatch() {
    play(Cue::Chime, PlayMode::Sync);
    // The new match brings its own timer.
    if (reviewOpen_) closeReview(false);
    missed_.clear();
    if (!matchBegun_) setMenuEnabled(MenuItem::FURIKAERI, true);
    matchBegun_ = true;
    context_.speakCountdown = 1;
    state_.matchOver = false;
    state_.missedThisProblem = false;
    state_.turn = Side::Left;
    // A choice in あいて takes effect here; the match on show went on as it was.
    endComputerTurn();
    opponent_ = chosenOpponent_;
}

void GameWindow::startOpponent() {
    if (!againstComputer()) return;
    const MatchKind& kind = kindOf(mode_);
    const Strength strength =
        opponent_ == Opponent::Auto ? pupil_.strength(kind) : fixedStrength(kind, opponent_);
    const std::vector<Problem> problems = problemsOfMatch();
    computer_.startMatch(kind, strength, problems);
}

void GameWindow::SAISHO() {
    setVisible(kLeftTurnArrow, true);
    setVisible(kRightTurnArrow, false);
    setAllVisible(problemArea_.signs, true);
    setAllVisible(problemArea_.rules, true);
    setVisible(kLeftWinner, false);
    setVisible(kRightWinner, false);
    setVisible(kWinText, false);
    showButtons(true);
    for (int number = kFirstCell; number <= kCells; ++number)
        setBackColor(cardCell(number), colours::LightGreen);
    emptyAll(problemArea_.labels);
}

void GameWindow::MENU_END() {
    context_.toolkit.hide(window());
    away_ = true;
    runOpponentTimer();
}

void GameWindow::KIRIKAE() {
    // The arrows point at the side to answer next, whatever this answer earns.
    if (state_.turn == Side::Left) {
        setVisible(kRightTurnArrow, true);
        setVisible(kLeftTurnArrow, false);
    } else {
        setVisible(kLeftTurnArrow, true);
        setVisible(kRightTurnArrow, false);
    }

    if (againstComputer() && state_.turn == Side::Left)
        pupil_.noteProblem(!state_.missedThisProblem);
    if (!state_.missedThisProblem) {
        const int first = firstCellOf(state_.turn);
        for (int number = first; number < first + kCellsPerCard; ++number) {
            if (state_.cardNumbers[cellIndex(number)] == state_.currentProduct) {
                state_.cardMarked[cellIndex(number)] = true;
                play(Cue::Chime, PlayMode::Sync);
            }
        }
        for (int number = first; number < first + kCellsPerCard; ++number) {
            if (state_.cardMarked[cellIndex(number)]) setBackColor(cardCell(number), kMarkColour);
        }
    }
    state_.missedThisProblem = false;

    if (anyLineComplete(state_)) {
        HYOUJI();
        return;
    }
    state_.turn = otherSide(state_.turn);
}

void GameWindow::HYOUJI() {
    play(Cue::Chime, PlayMode::Sync);
    setText(kMessage, kBingoComplete);
    play(Cue::Chime, PlayMode::Sync);
    emptyAll(problemArea_.emptiedByWin);
    state_.matchOver = true;
    setVisible(state_.turn == Side::Right ? kRightWinner : kLeftWinner, true);
    setAllVisible(problemArea_.hiddenByWin, false);
    setVisible(kWinText, true);
    showButtons(false);
    endComputerTurn();
    if (againstComputer()) pupil_.noteMatch(state_.turn == Side::Left);
}

void GameWindow::noteMissed(const Problem& problem) {
    missed_.note(state_.turn, problem);
}

void GameWindow::FURIKAERI() {
    if (!matchBegun_) return;
    for (const Side side : {Side::Left, Side::Right}) {
        std::vector<std::string> lines;
        for (const Problem& problem : missed_.of(side)) lines.push_back(problemWithAnswer(problem));
        context_.toolkit.setItems(window(), reviewList(side), lines);
    }
    if (reviewOpen_) return;
    reviewOpen_ = true;
    holdTimer();
    runOpponentTimer();
    setVisible(kReviewPanel, true);
}

void GameWindow::closeReview(bool resume) {
    reviewOpen_ = false;
    setVisible(kReviewPanel, false);
    if (resume) {
        resumeTimer();
        runOpponentTimer();
    }
}

void GameWindow::holdTimer() {
    heldTimerMs_ = timerMs_;
    if (heldTimerMs_ > 0) setInterval(kProblemTimer, 0);
}

void GameWindow::resumeTimer() {
    if (heldTimerMs_ > 0) setInterval(kProblemTimer, heldTimerMs_);
    heldTimerMs_ = 0;
}

// ---- the bear played by the computer ----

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

void GameWindow::showCardNumbers() {
    for (int number = kFirstCell; number <= kCells; ++number)
        setCaption(cardCell(number), blankNumber(state_.cardNumbers[cellIndex(number)]));
}

void GameWindow::clearMarks() {
    state_.cardMarked.fill(false);
}

void GameWindow::showButtons(bool visible) {
    for (int digit = 0; digit < kDigits; ++digit) setVisible(digitButton(digit), visible);
    setAllVisible(problemArea_.buttons, visible);
}

void GameWindow::setAllVisible(std::span<const Control> controls, bool visible) {
    for (const Control control : controls) setVisible(control, visible);
}

void GameWindow::emptyAll(std::span<const Control> labels) {
    for (const Control label : labels) setCaption(label, "");
}

void GameWindow::setCaption(Control label, std::string_view text) {
    context_.toolkit.setCaption(window(), label, text);
}

void GameWindow::setBackColor(Control label, Colour colour) {
    context_.toolkit.setBackColor(window(), label, colour);
}

void GameWindow::setVisible(Control control, bool visible) {
    context_.toolkit.setVisible(window(), control, visible);
}

void GameWindow::setText(Control textBox, std::string_view text) {
    context_.toolkit.setText(window(), textBox, text);
}

void GameWindow::copyPicture(Control source, Control target) {
    context_.toolkit.copyPicture(window(), source, target);
}

void GameWindow::setInterval(Control timer, int milliseconds) {
    if (timer == kProblemTimer) timerMs_ = milliseconds;
    context_.toolkit.setInterval(window(), timer, milliseconds);
}

void GameWindow::setMenuChecked(MenuItem item, bool checked) {
    context_.toolkit.setMenuChecked(window(), item, checked);
}

void GameWindow::setMenuEnabled(MenuItem item, bool enabled) {
    context_.toolkit.setMenuEnabled(window(), item, enabled);
}

void GameWindow::cls() {
    context_.toolkit.cls(window());
}

void GameWindow::line(const Figure& figure) {
    context_.toolkit.line(window(), figure);
}

void GameWindow::pause(int milliseconds) {
    context_.toolkit.pause(milliseconds);
}

void GameWindow::play(Sound sound, PlayMode mode) {
    context_.sound.play(sound, mode);
}

}  // namespace mirupot
