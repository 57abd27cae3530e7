#include "modes/column/column_window.h"
#include "modes/column/partial_products.h"

namespace mirupot {

void ColumnWindow::chooseLevel(MenuItem item) {
    if (!partialProductHints()) return;
    if (item == MenuItem::L1) {
        column_.hintLevel = HintLevel::PartialProducts;
        // After a win the board holds no problem to work from.
        if (!state_.matchOver) BUBUNSEKI();
    } else if (item == MenuItem::L2) {
        column_.hintLevel = HintLevel::WithoutPartialProducts;
        clearPartialProducts();
    }
    showMenuChecks();
}

// Both marks are stated: the menu may have toggled the chosen one on its own.
void ColumnWindow::showMenuChecks() {
    if (!partialProductHints()) return;
    const bool partialProducts = column_.hintLevel == HintLevel::PartialProducts;
    setMenuChecked(MenuItem::L1, partialProducts);
    setMenuChecked(MenuItem::L2, !partialProducts);
}

void ColumnWindow::BUBUNSEKI() {
    // Before the first problem and after the draw there is nothing to work from.
    if (state_.problemIndex < 1 || state_.problemIndex > kColumnProblems) return;
    const int multiplicand = column_.problems[problemSlot(state_.problemIndex)].multiplicand;
    for (std::size_t row = 0; row < area_.partialRows.size(); ++row)
        writePartialRow(area_.partialRows[row], multiplicand * column_.multiplierDigit[row]);
}

void ColumnWindow::writePartialRow(const std::vector<Control>& row, int value) {
    const auto captions = partialProductCaptions(value, static_cast<int>(row.size()));
    if (!captions) return;
    for (std::size_t i = 0; i < row.size(); ++i)
        setCaption(row[row.size() - 1 - i], (*captions)[i]);
}

void ColumnWindow::clearPartialProducts() {
    for (const auto& row : area_.partialRows) {
        for (auto place = row.rbegin(); place != row.rend(); ++place) setCaption(*place, "");
    }
}

}  // namespace mirupot
