#include "match/game_window.h"

#include "match/bingo_lines.h"
#include "match/texts.h"

namespace mirupot {

GameWindow::GameWindow(GameMode mode, GameContext context, const ProblemArea& problemArea)
    : context_(context), mode_(mode), problemArea_(problemArea) {}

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
}

void GameWindow::click(Control button) {
    if (const int digit = digitOfButton(button); digit >= 0) pressDigit(digit);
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
        case MenuItem::HINT:
        case MenuItem::DAN:
            break;
    }
}

void GameWindow::tick(Control timer) {
    if (timer == kProblemTimer) timerTick();
}

void GameWindow::closeRequested() {
    MENU_END();
}

void GameWindow::beginMatch() {
    play(Cue::Chime, PlayMode::Sync);
    context_.speakCountdown = 1;
    state_.matchOver = false;
    state_.missedThisProblem = false;
    state_.turn = Side::Left;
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

    if (!state_.missedThisProblem) {
        const int first = firstCellOf(state_.turn);
        for (int number = first; number < first + kCellsPerCard; ++number) {
            if (state_.cardNumbers[cellIndex(number)] == state_.currentProduct) {
                state_.cardMarked[cellIndex(number)] = true;
                play(Cue::Chime, PlayMode::Sync);
            }
        }
        for (int number = first; number < first + kCellsPerCard; ++number) {
            if (state_.cardMarked[cellIndex(number)]) setBackColor(cardCell(number), colours::Red);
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
    context_.toolkit.setInterval(window(), timer, milliseconds);
}

void GameWindow::setMenuChecked(MenuItem item, bool checked) {
    context_.toolkit.setMenuChecked(window(), item, checked);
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
