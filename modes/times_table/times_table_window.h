#pragma once

#include "match/game_window.h"

namespace mirupot {

// Form7: the times tables, spoken, with the tile hint.
class TimesTableWindow : public GameWindow {
public:
    explicit TimesTableWindow(GameContext context);

protected:
    void HAJIMARI() override;
    void pressDigit(int digit) override;
    void pressHintButton() override;
    void timerTick() override;
};

}  // namespace mirupot
