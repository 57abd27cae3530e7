#pragma once

#include <vector>

#include "match/game_window.h"
#include "modes/column/column_area.h"
#include "modes/column/column_record.h"

namespace mirupot {

// The column windows: written column multiplication, answered place by place from the highest;
// the kinds with a two-digit multiplier add the partial-product hint and its levels.
class ColumnWindow : public GameWindow {
  public:
    // startLevel: the レベル each match starts at, in the kinds with partial products.
    ColumnWindow(GameMode mode, GameContext context, Opponent opponent = Opponent::Friend,
                 HintLevel startLevel = kStartLevel);

    const ColumnRecord& column() const { return column_; }

  protected:
    void HAJIMARI() override;
    void pressDigit(int digit) override;
    void chooseLevel(MenuItem item) override;
    // Form4: the check mark on the level in use.
    void showMenuChecks() override;
    Problem problemInPlay() const override;
    std::vector<Problem> problemsOfMatch() const override;
    int placeToEnter() const override;

  private:
    // column_window.cpp: the start of a match.
    // SAKUSEI (作成, making): the 32 problems of the match.
    void SAKUSEI();

    // column_presentation.cpp: the next problem on the board.
    // MAIN: the next problem and the prompt for its highest place; after the last one, the draw.
    void MAIN();
    void showMultiplicand(int multiplicand);
    void showMultiplier(int multiplier);
    void takeProduct(std::int32_t product);

    // column_entry.cpp: the digit buttons.
    void acceptPlace(int place, int digit);
    void finishAnswer(int digit);
    // KOTAE (答え, the answer): a right answer complete; the board cleared for the next.
    void KOTAE();
    // MATIGAI (間違い, a mistake): a wrong digit; the entry starts again at the highest place.
    void MATIGAI();

    // column_levels.cpp: the partial products.
    // BUBUNSEKI (部分積, partial products): one row of the written method per multiplier digit.
    void BUBUNSEKI();
    void writePartialRow(const std::vector<Control>& row, int value);
    void clearPartialProducts();

    const MatchKind& kind() const { return kindOf(mode()); }
    // A multiplier of more than one digit: its places show, and a partial product for each.
    bool multiDigitMultiplier() const { return kind().multiplierDigits > 1; }
    bool partialProductHints() const { return kind().hint == HintKind::PartialProducts; }

    const ColumnArea& area_;
    HintLevel startLevel_;
    ColumnRecord column_;
};

}  // namespace mirupot
