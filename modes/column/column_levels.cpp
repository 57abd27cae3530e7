#include "modes/column/column_controls.h"
#include "modes/column/column_window.h"
#include "modes/column/partial_products.h"
#include "modes/column/problem_set.h"

namespace mirupot {

void ColumnWindow::chooseLevel(MenuItem item) {
    if (!partialProductHints()) return;
    if (item == MenuItem::L1) {
        state_.hintLevel = HintLevel::PartialProducts;
        // After a win the board holds no problem to work from.
        if (!state_.matchOver) BUBUNSEKI();
    } else if (item == MenuItem::L2) {
        state_.hintLevel = HintLevel::WithoutPartialProducts;
        clearPartialProducts();
    }
    showMenuChecks();
}

// Both marks are stated: the menu may have toggled the chosen one on its own.
void ColumnWindow::showMenuChecks() {
    if (!partialProductHints()) return;
    const bool partialProducts = state_.hintLevel == HintLevel::PartialProducts;
    setMenuChecked(MenuItem::L1, partialProducts);
    setMenuChecked(MenuItem::L2, !partialProducts);
}

void ColumnWindow::BUBUNSEKI() {
    // Before the first problem and after the draw there is nothing to work from.
    if (state_.problemIndex < 1 || state_.problemIndex > kColumnProblems) return;
    const int multiplicand = state_.problems[problemSlot(state_.problemIndex)].multiplicand;
    writePartialRow(kFirstPartialRow, multiplicand * state_.multiplierOnesDigit);
    writePartialRow(kSecondPartialRow, multiplicand * state_.multiplierTensDigit);
}

void ColumnWindow::writePartialRow(const std::array<Control, 3>& row, int value) {
    const auto captions = partialProductCaptions(value);
    if (!captions) return;
    for (std::size_t i = 0; i < row.size(); ++i) setCaption(row[i], (*captions)[i]);
}

void ColumnWindow::clearPartialProducts() {
    for (const auto& row : {kFirstPartialRow, kSecondPartialRow}) {
        for (const Control label : row) setCaption(label, "");
    }
}

}  // namespace mirupot
