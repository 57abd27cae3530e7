#pragma once

#include <array>

#include "match/game_window.h"

namespace mirupot {

// Form5 (TwoByOne), Form2 (TwoThreeByOne) and Form4 (TwoByTwo): written column multiplication,
// answered place by place from the highest; Form4 adds the partial-product hint and its levels.
class ColumnWindow : public GameWindow {
  public:
    ColumnWindow(GameMode mode, GameContext context);

  protected:
    void HAJIMARI() override;
    void pressDigit(int digit) override;
    void chooseLevel(MenuItem item) override;
    // Form4: the check mark on the level in use.
    void showMenuChecks() override;

  private:
    // column_window.cpp: the start of a match.
    // SAKUSEI (作成, making): the 32 problems of the match.
    void SAKUSEI();

    // column_presentation.cpp: the next problem on the board.
    // MAIN: the next problem and the prompt for its highest place; after the last one, the draw.
    void MAIN();
    void showMultiplicand(int multiplicand);
    void showMultiplier(int multiplier);
    void takeProduct(int product);

    // column_entry.cpp: the digit buttons.
    void acceptPlace(int place, int digit);
    void finishAnswer(int digit);
    // KOTAE (答え, the answer): a right answer complete; the board cleared for the next.
    void KOTAE();
    // MATIGAI (間違い, a mistake): a wrong digit; the entry starts again at the highest place.
    void MATIGAI();

    // column_levels.cpp: Form4's partial products.
    // BUBUNSEKI (部分積, partial products): the two rows of the written method.
    void BUBUNSEKI();
    void writePartialRow(const std::array<Control, 3>& row, int value);
    void clearPartialProducts();

    const MatchKind& kind() const { return kindOf(mode()); }
    // A two-digit multiplier: its second place shows, and its second partial product.
    bool twoDigitMultiplier() const { return kind().multiplierDigits == 2; }
    bool partialProductHints() const { return kind().hint == HintKind::PartialProducts; }
};

}  // namespace mirupot
