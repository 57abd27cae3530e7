#include "match/board_controls.h"
#include "match/texts.h"
#include "modes/column/answer_places.h"
#include "modes/column/column_controls.h"
#include "modes/column/column_window.h"

namespace mirupot {

// Every digit button: the digit is judged against its place the moment it is pressed.
void ColumnWindow::pressDigit(int digit) {
    if (!state_.problemOpen) return;
    const int digits = state_.productDigits;
    const int place = state_.entryCount;
    if (digits < 2 || digits > static_cast<int>(kAnswerPlaces.size()) || place < 0 ||
        place >= digits)
        return;
    // A product never begins with 0: the press is not taken at all.
    if (place == 0 && digit == 0) return;

    state_.entryCount = static_cast<std::int16_t>(place + 1);
    if (place < digits - 1) {
        acceptPlace(place, digit);
    } else {
        finishAnswer(digit);
    }
}

void ColumnWindow::acceptPlace(int place, int digit) {
    const AnswerPlace& at = answerPlaces(state_.productDigits)[static_cast<std::size_t>(place)];
    if (digit != state_.*at.expected) {
        MATIGAI();
        return;
    }
    // The partial products come with the first right digit, at either level.
    if (partialProductHints() && place == 0) BUBUNSEKI();
    setCaption(at.label, digitText(digit));
    state_.*at.entered = static_cast<std::int16_t>(digit * at.value);
    showPrompt(at.nextPrompt);
    setVisible(kFirstRedMark, true);
}

void ColumnWindow::finishAnswer(int digit) {
    const auto places = answerPlaces(state_.productDigits);
    int answer = digit;
    for (const AnswerPlace& higher : places.first(places.size() - 1))
        answer += state_.*higher.entered;
    if (answer != state_.currentProduct) {
        MATIGAI();
        return;
    }
    setVisible(kSecondRedMark, true);
    copyPicture(kLaughingFace, kFace);
    setCaption(places.back().label, digitText(digit));
    KOTAE();
    state_.entryCount = 0;
    MAIN();
}

void ColumnWindow::KOTAE() {
    state_.entryCount = 0;
    // The multiplier stays for MAIN to empty.
    for (const Control label : {kMultiplicandHundreds, kMultiplicandTens, kMultiplicandOnes,
                                kAnswerThousands, kAnswerHundreds})
        setCaption(label, "");
    if (twoDigitMultiplier()) setCaption(kMultiplierOnes, "");
    setCaption(kAnswerTens, "");
    setCaption(kAnswerOnes, "");
    if (partialProductHints()) clearPartialProducts();
    KIRIKAE();
}

void ColumnWindow::MATIGAI() {
    state_.missedThisProblem = true;
    noteMissed(state_.problems[problemSlot(state_.problemIndex)]);
    for (const Control label : kAnswerRow) setCaption(label, "");
    // At level 1 the hint stays on the board.
    if (partialProductHints() && state_.hintLevel != HintLevel::PartialProducts)
        clearPartialProducts();
    state_.entryCount = 0;
    play(Cue::Buzzer, PlayMode::Sync);
    copyPicture(kPlainFace, kFace);
    showPrompt(firstPrompt(state_.productDigits));
}

}  // namespace mirupot
