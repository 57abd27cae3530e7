/*
 * Poses the next column problem. MAIN wipes what the last answer left on the board, moves
 * problemIndex on and has the helpers write the factors and store the product's digits, which the
 * prompt depends on. When the problems run out it shows the draw text and closes the entry
 * instead. It reads state_.problems, so the set must be made before the first call.
 */
#include "match/board_controls.h"
#include "match/texts.h"
#include "modes/column/column_controls.h"
#include "modes/column/column_prompts.h"
#include "modes/column/column_window.h"
#include "modes/column/problem_set.h"

namespace mirupot {

namespace {

constexpr int kTimerIntervalMs = 1000;

constexpr std::int16_t int16(int value) {
    return static_cast<std::int16_t>(value);
}

// Counts how often the value can be cut by ten: 305 goes to 30, then 3, which makes three digits.
// Zero counts as one digit.
int digitCount(int value) {
    int digits = 1;
    while (value >= 10) {
        value /= 10;
        ++digits;
    }
    return digits;
}

}  // namespace

void ColumnWindow::MAIN() {
    if (state_.matchOver) return;
    // Also after a restart in the middle of an answer, the entry begins at the highest place.
    state_.problemOpen = true;
    state_.entryCount = 0;
    setVisible(kFirstRedMark, false);
    setVisible(kSecondRedMark, false);
    copyPicture(kSmilingFace, kFace);
    cls();
    for (const Control label :
         {kMultiplicandTens, kMultiplicandOnes, kMultiplicandHundreds, kMultiplier})
        setCaption(label, "");
    setText(kProblemCounter, "");

    // HAJIMARI leaves the index at 0, so raising it first makes the opening call pose problem 1,
    // and the call after the last problem goes past kColumnProblems.
    ++state_.problemIndex;
    if (state_.problemIndex > kColumnProblems) {
        showPrompt(kDraw);
        state_.problemOpen = false;
        return;
    }

    const Problem& problem = state_.problems[problemSlot(state_.problemIndex)];
    showMultiplicand(problem.multiplicand);
    showMultiplier(problem.multiplier);
    // Must come before the prompt, which is chosen by the productDigits set here.
    takeProduct(problem.multiplicand * problem.multiplier);
    showPrompt(firstPrompt(state_.productDigits));
    if (state_.productDigits == 2) setCaption(kMultiplicandHundreds, "");

    ++state_.problemsShown;
    setText(kProblemCounter, blankNumber(state_.problemsShown));
    setInterval(kProblemTimer, kTimerIntervalMs);
    setVisible(kFirstRedMark, false);
    setVisible(kSecondRedMark, false);
}

void ColumnWindow::showMultiplicand(int multiplicand) {
    // Where multiplicands have two digits the hundreds place stays empty.
    setCaption(kMultiplicandHundreds, kind().multiplicandDigits >= 3 && multiplicand >= 100
                                          ? digitText(multiplicand / 100)
                                          : "");
    setCaption(kMultiplicandTens, digitText(multiplicand / 10 % 10));
    setCaption(kMultiplicandOnes, digitText(multiplicand % 10));
}

void ColumnWindow::showMultiplier(int multiplier) {
    if (!twoDigitMultiplier()) {
        setCaption(kMultiplier, blankNumber(multiplier));
        return;
    }
    // Both digits are stored before BUBUNSEKI runs, because it multiplies by them: a multiplier of
    // 33 leaves 3 and 3.
    state_.multiplierTensDigit = int16(multiplier / 10);
    state_.multiplierOnesDigit = int16(multiplier % 10);
    setCaption(kMultiplier, digitText(state_.multiplierTensDigit));
    setCaption(kMultiplierOnes, digitText(state_.multiplierOnesDigit));
    if (partialProductHints() && state_.hintLevel == HintLevel::PartialProducts) BUBUNSEKI();
}

void ColumnWindow::takeProduct(int product) {
    // The whole product is kept beside its places, and no ones digit is stored here. 2079 gives
    // four digits with thousands 2, hundreds 0 and tens 7.
    state_.currentProduct = int16(product);
    state_.productDigits = int16(digitCount(product));
    // A place the product does not reach keeps its old digit; the entry never asks for it.
    if (state_.productDigits >= 4) state_.thousandsDigit = int16(product / 1000 % 10);
    if (state_.productDigits >= 3) state_.hundredsDigit = int16(product / 100 % 10);
    state_.tensDigit = int16(product / 10 % 10);
}

}  // namespace mirupot
