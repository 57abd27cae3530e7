#include "match/board_controls.h"
#include "match/texts.h"
#include "modes/column/column_controls.h"
#include "modes/column/column_prompts.h"
#include "modes/column/column_window.h"
#include "modes/column/places.h"
#include "modes/column/problem_set.h"

namespace mirupot {

namespace {

constexpr int kTimerIntervalMs = 1000;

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
    for (const Control label : area_.problemLabels) setCaption(label, "");
    setText(kProblemCounter, "");

    ++state_.problemIndex;
    if (state_.problemIndex > kColumnProblems) {
        showPrompt(kDraw);
        state_.problemOpen = false;
        problemPosed();
        return;
    }

    const Problem& problem = column_.problems[problemSlot(state_.problemIndex)];
    showMultiplicand(problem.multiplicand);
    showMultiplier(problem.multiplier);
    takeProduct(problem.product);
    showPrompt(firstPrompt(state_.productDigits));
    if (state_.productDigits == 2) setCaption(kMultiplicandHundreds, "");

    ++state_.problemsShown;
    setText(kProblemCounter, blankNumber(state_.problemsShown));
    setInterval(kProblemTimer, kTimerIntervalMs);
    setVisible(kFirstRedMark, false);
    setVisible(kSecondRedMark, false);
    // Nothing reads a column problem aloud: its answer time begins as it shows.
    problemPosed();
    problemReadOut();
}

// Every place the window has, highest first; a place the multiplicand does not reach stays empty.
void ColumnWindow::showMultiplicand(int multiplicand) {
    const int digits = digitCount(multiplicand);
    for (auto place = static_cast<int>(area_.multiplicand.size()) - 1; place >= 0; --place) {
        setCaption(area_.multiplicand[static_cast<std::size_t>(place)],
                   place < digits ? digitText(digitIn(multiplicand, place)) : "");
    }
}

void ColumnWindow::showMultiplier(int multiplier) {
    if (!multiDigitMultiplier()) {
        setCaption(kMultiplier, blankNumber(multiplier));
        return;
    }
    const auto places = area_.multiplier.size();
    for (std::size_t i = 0; i < places; ++i) {
        const auto place = static_cast<int>(places - 1 - i);
        const auto digit = static_cast<std::int16_t>(digitIn(multiplier, place));
        column_.multiplierDigit[static_cast<std::size_t>(place)] = digit;
        setCaption(area_.multiplier[i], digitText(digit));
    }
    if (partialProductHints() && column_.hintLevel == HintLevel::PartialProducts) BUBUNSEKI();
}

void ColumnWindow::takeProduct(std::int32_t product) {
    state_.currentProduct = product;
    state_.productDigits = static_cast<std::int16_t>(digitCount(product));
    // A place the product does not reach keeps its old digit; the entry never asks for it.
    for (int place = 1; place < state_.productDigits; ++place) {
        column_.productDigit[static_cast<std::size_t>(place)] =
            static_cast<std::int16_t>(digitIn(product, place));
    }
}

}  // namespace mirupot
