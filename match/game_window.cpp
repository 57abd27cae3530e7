/*
 * Runs the course of a match that the kinds of game window have in common: input, turns, marks,
 * the win and the look back. The toolkit's events come in through click, menu, tick, choose and
 * shown, which drop what the open review panel or the computer's turn rules out and pass the rest
 * on. A match starts with beginMatch; after each problem KIRIKAE marks the card, then either hands
 * over the turn or ends the match through HYOUJI. state_.turn decides whose card, whose misses and
 * whose win are meant, so it changes last. Whatever shows on screen goes through the small
 * forwarders at the end.
 */
#include "match/game_window.h"

#include <string>
#include <vector>

#include "match/bingo_lines.h"
#include "match/review_controls.h"
#include "match/texts.h"
#include "platform/layout.h"
#include "platform/seeded_random_source.h"
#include "sheet/practice_sheet.h"
#include "sheet/sheet_document.h"

namespace mirupot {

namespace {

// As many seeds as a draw can tell apart: a float has 24 bits.
constexpr int kSheetSeeds = 1 << 24;

}  // namespace

// The opponent is kept only as the choice for now; beginMatch copies it to opponent_, which a
// running match plays by.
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

// The order of the checks matters: とじる has to work while the panel is open, so it is handled
// before the test that turns every other button away.
void GameWindow::click(Control button) {
    if (button == kReviewClose) {
        if (reviewOpen_) closeReview(true);
        return;
    }
    // The toolkit prints the sheet at the press itself; nothing is left for the game to do.
    if (button == kReviewPrint) return;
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

// Only a window that MENU_END put away has an opponent timer to take up again; any other showing
// changes nothing.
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

// The items in the last group are dealt with by doing nothing here.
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
        case MenuItem::DAN1_DAKE:
        case MenuItem::DAN2_DAKE:
        case MenuItem::DAN3_DAKE:
        case MenuItem::DAN4_DAKE:
        case MenuItem::DAN5_DAKE:
        case MenuItem::DAN6_DAKE:
        case MenuItem::DAN7_DAKE:
        case MenuItem::DAN8_DAKE:
        case MenuItem::DAN9_DAKE:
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
        case MenuItem::SENSEI:
        case MenuItem::AITE:
            break;
    }
}

// A tick can still arrive after its timer should rest, so each is checked again here: the problem
// timer's against the open panel, the opponent's also against an interval of 0.
void GameWindow::tick(Control timer) {
    if (timer == kProblemTimer && !reviewOpen_) timerTick();
    if (timer == kOpponentTimer && !opponentHeld() && opponentMs_ > 0) opponentTick();
}

// Closing the window only hides it, as もどる does; the match stays in memory for the next showing.
void GameWindow::closeRequested() {
    MENU_END();
}

void GameWindow::beginMatch() {
    play(Cue::Chime, PlayMode::Sync);
    // The new match brings its own timer.
    if (reviewOpen_) closeReview(false);
    // The misses of the last match stay available for the look back until this point.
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

// Puts back what HYOUJI hid or showed and turns every cell light green. The marks in state_ are
// left alone; clearMarks drops those.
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

// Settles the problem just answered for the side in state_.turn.
void GameWindow::KIRIKAE() {
    // The arrows point at the side to answer next, whatever this answer earns.
    if (state_.turn == Side::Left) {
        setVisible(kRightTurnArrow, true);
        setVisible(kLeftTurnArrow, false);
    } else {
        setVisible(kLeftTurnArrow, true);
        setVisible(kRightTurnArrow, false);
    }

    // The computer plays the bear, on the right, so only the left side's answers tell about the
    // pupil.
    if (againstComputer() && state_.turn == Side::Left)
        pupil_.noteProblem(!state_.missedThisProblem);
    // A problem with a wrong try earns no mark. Otherwise every cell of the side's own card that
    // holds the product is marked, so a product standing there twice gets two marks and two
    // chimes.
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
    // Cleared only after both uses above, and before the win can return early, so that the next
    // problem starts without a miss.
    state_.missedThisProblem = false;

    // On a win the turn is not passed on: HYOUJI reads state_.turn as the winner.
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

// The miss goes to the side whose turn it is, so this must be called before KIRIKAE passes the
// turn.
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
    offerPracticeSheet();
    // With the panel already open, the lists and the sheet are renewed but the timer is not held
    // again: a second holdTimer would read the interval as 0 and lose the one to resume.
    if (reviewOpen_) return;
    reviewOpen_ = true;
    holdTimer();
    runOpponentTimer();
    setVisible(kReviewPanel, true);
}

void GameWindow::problemsMade() {
    // Drawn now, once the match has all it draws at its start: a look back opened or not then
    // leaves every later draw (the computer's) as it was.
    sheetSeed_ = static_cast<std::uint32_t>(drawFrom(context_.random, kSheetSeeds));
    startOpponent();
}

// A new source from the match's one seed each time, so that opening the look back again starts
// from the same random sequence and draws nothing from the game's own source.
void GameWindow::offerPracticeSheet() {
    SeededRandomSource random(sheetSeed_);
    context_.toolkit.setPrintDocument(
        window(), sheetDocument(makePracticeSheet(mode_, matchDans(), missed_, random)));
}

// Without resume the held interval is left unused, and the next holdTimer overwrites it.
void GameWindow::closeReview(bool resume) {
    reviewOpen_ = false;
    setVisible(kReviewPanel, false);
    if (resume) {
        resumeTimer();
        runOpponentTimer();
    }
}

// An interval of 0 means the timer was not running. One running at 500 ms is held as 500 while
// setInterval brings timerMs_ to 0, and resumeTimer starts it at 500 again.
void GameWindow::holdTimer() {
    heldTimerMs_ = timerMs_;
    if (heldTimerMs_ > 0) setInterval(kProblemTimer, 0);
}

void GameWindow::resumeTimer() {
    if (heldTimerMs_ > 0) setInterval(kProblemTimer, heldTimerMs_);
    heldTimerMs_ = 0;
}

void GameWindow::showCardNumbers() {
    for (int number = kFirstCell; number <= kCells; ++number)
        setCaption(cardCell(number), blankNumber(state_.cardNumbers[cellIndex(number)]));
}

// Changes the state only; the cells keep their colour until SAISHO repaints them.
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

// The problem timer's interval is remembered here for holdTimer, so every change to that timer has
// to come through this method.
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
