#include "match/board_controls.h"
#include "match/texts.h"
#include "modes/column/column_controls.h"
#include "modes/column/column_prompts.h"
#include "modes/column/column_window.h"
#include "modes/column/places.h"

namespace mirupot {

// Every digit button: the digit is judged against its place the moment it is pressed.
void ColumnWindow::pressDigit(int digit) {
    if (!state_.problemOpen) return;
    const int digits = state_.productDigits;
    const int pressed = state_.entryCount;
    if (digits < 2 || digits > static_cast<int>(area_.answer.size()) || pressed < 0 ||
        pressed >= digits)
        return;
    // A product never begins with 0: the press is not taken at all.
    if (pressed == 0 && digit == 0) return;

    state_.entryCount = static_cast<std::int16_t>(pressed + 1);
    const int place = digits - 1 - pressed;
    if (place > 0) {
        acceptPlace(place, digit);
    } else {
        finishAnswer(digit);
    }
}

void ColumnWindow::acceptPlace(int place, int digit) {
    const auto at = static_cast<std::size_t>(place);
    if (digit != column_.productDigit[at]) {
        MATIGAI();
        return;
    }
    // The partial products come with the first right digit, at either level.
    if (partialProductHints() && place == state_.productDigits - 1) BUBUNSEKI();
    setCaption(area_.answer[at], digitText(digit));
    column_.entered[at] = digit * placeValue(place);
    showPrompt(nextPrompt(place));
    setVisible(kFirstRedMark, true);
}

void ColumnWindow::finishAnswer(int digit) {
    std::int32_t answer = digit;
    for (int place = 1; place < state_.productDigits; ++place)
        answer += column_.entered[static_cast<std::size_t>(place)];
    if (answer != state_.currentProduct) {
        MATIGAI();
        return;
    }
    setVisible(kSecondRedMark, true);
    copyPicture(kLaughingFace, kFace);
    setCaption(kAnswerOnes, digitText(digit));
    KOTAE();
    state_.entryCount = 0;
    MAIN();
}

void ColumnWindow::KOTAE() {
    state_.entryCount = 0;
    for (const Control label : area_.answeredLabels) setCaption(label, "");
    if (partialProductHints()) clearPartialProducts();
    KIRIKAE();
}

void ColumnWindow::MATIGAI() {
    state_.missedThisProblem = true;
    noteMissed(column_.problems[problemSlot(state_.problemIndex)]);
    for (const Control label : area_.wrongDigitLabels) setCaption(label, "");
    // At level 1 the hint stays on the board.
    if (partialProductHints() && column_.hintLevel != HintLevel::PartialProducts)
        clearPartialProducts();
    state_.entryCount = 0;
    play(Cue::Buzzer, PlayMode::Sync);
    copyPicture(kPlainFace, kFace);
    showPrompt(firstPrompt(state_.productDigits));
}

}  // namespace mirupot
