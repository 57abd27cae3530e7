#include "match/game_window.h"

#include "match/bingo_lines.h"
#include "match/sounds.h"
#include "match/texts.h"
#include "platform/sound_path.h"

namespace mirupot {

namespace {

constexpr int kFirstCell = 1;
constexpr int kCellsPerCard = 16;
constexpr int kCells = 32;

}  // namespace

GameWindow::GameWindow(GameMode mode, GameContext context) : context_(context), mode_(mode) {}

void GameWindow::Load() {
    setVisible(Image(1), true);
    setVisible(Image(2), false);
    setVisible(Image(3), false);
    if (isTimesTable()) setVisible(Image(4), false);
    // Every sound is played by its full path, so a directory that cannot be entered harms
    // nothing.
    context_.toolkit.changeDirectory(context_.toolkit.programDirectory());
    play(kChime, PlayMode::Async);
    SAISHO();
    showMenuChecks();
}

void GameWindow::click(Control button) {
    if (const int digit = digitOfButton(button); digit >= 0) {
        pressDigit(digit);
    } else if (isTimesTable() && button == kHintButton) {
        pressHintButton();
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
        case MenuItem::HINT:
        case MenuItem::DAN:
            break;
    }
}

void GameWindow::tick(Control timer) {
    if (timer == Timer(1)) timerTick();
}

void GameWindow::closeRequested() {
    MENU_END();
}

void GameWindow::beginMatch() {
    play(kChime, PlayMode::Sync);
    context_.speakCountdown = 1;
    state_.matchOver = 0;
    state_.missedThisProblem = 0;
    state_.turn = 0;
}

void GameWindow::SAISHO() {
    setVisible(Image(1), true);
    setVisible(Image(2), false);
    setVisible(Image(3), true);
    if (isTimesTable()) {
        setVisible(Image(4), true);
    } else {
        setVisible(LineControl(1), true);
    }
    setVisible(Image(9), false);
    setVisible(Image(10), false);
    setVisible(Label(37), false);
    showDigitButtons(true);
    if (isTimesTable()) setVisible(kHintButton, true);
    for (int cell = kFirstCell; cell <= kCells; ++cell)
        setBackColor(Label(cell), colours::LightGreen);
    if (isTimesTable()) return;
    for (const int label : {38, 33, 34, 40, 41, 35, 36}) setCaption(Label(label), "");
    if (mode_ == GameMode::TwoByTwo) {
        for (int label = 42; label <= 48; ++label) setCaption(Label(label), "");
    }
}

void GameWindow::MENU_END() {
    context_.toolkit.hide(window());
}

void GameWindow::KIRIKAE() {
    // The arrows point at the side to answer next, whatever this answer earns.
    if (state_.turn == 0) {
        setVisible(Image(2), true);
        setVisible(Image(1), false);
    } else {
        setVisible(Image(1), true);
        setVisible(Image(2), false);
    }

    if (state_.missedThisProblem != 1) {
        const int first = state_.turn == 0 ? kFirstCell : kFirstCell + kCellsPerCard;
        for (int cell = first; cell < first + kCellsPerCard; ++cell) {
            if (state_.cardNumbers[cell] == state_.currentProduct) {
                state_.cardMarks[cell] = kMarked;
                play(kChime, PlayMode::Sync);
            }
        }
        for (int cell = first; cell < first + kCellsPerCard; ++cell) {
            if (state_.cardMarks[cell] == kMarked) setBackColor(Label(cell), colours::Red);
        }
    }
    state_.missedThisProblem = 0;

    if (anyLineComplete(state_)) {
        HYOUJI();
        return;
    }
    state_.turn = state_.turn == 0 ? 1 : 0;
}

void GameWindow::HYOUJI() {
    play(kChime, PlayMode::Sync);
    setText(Text(5), kBingoComplete);
    play(kChime, PlayMode::Sync);
    if (!isTimesTable()) setCaption(Label(39), "");
    state_.matchOver = 1;
    setVisible(state_.turn != 0 ? Image(10) : Image(9), true);
    if (!isTimesTable()) {
        for (const Control control :
             {Image(1), Image(2), Image(3), Image(7), Image(8), LineControl(1)})
            setVisible(control, false);
    }
    setVisible(Label(37), true);
    showDigitButtons(false);
    if (isTimesTable()) setVisible(kHintButton, false);
}

void GameWindow::showCardNumbers() {
    for (int cell = kFirstCell; cell <= kCells; ++cell)
        setCaption(Label(cell), blankNumber(state_.cardNumbers[cell]));
}

void GameWindow::clearMarks() {
    for (int cell = kFirstCell; cell <= kCells; ++cell) state_.cardMarks[cell] = 0;
}

void GameWindow::showDigitButtons(bool visible) {
    for (int digit = 0; digit <= 9; ++digit) setVisible(Command(digit + 2), visible);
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

void GameWindow::play(std::string_view fileName, PlayMode mode) {
    context_.sound.play(soundPath(context_.toolkit.programDirectory(), fileName), mode);
}

}  // namespace mirupot
