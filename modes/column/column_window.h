#pragma once

#include "match/game_window.h"

namespace mirupot {

// Form5 (TwoByOne), Form2 (TwoThreeByOne) and Form4 (TwoByTwo): written column multiplication.
class ColumnWindow : public GameWindow {
public:
    ColumnWindow(GameMode mode, GameContext context);

protected:
    void HAJIMARI() override;
    void pressDigit(int digit) override;
    void chooseLevel(MenuItem item) override;
};

}  // namespace mirupot
