#pragma once

#include "match/game_window.h"

namespace mirupot {

// How long the spoken answer and the whole tile picture stay before the next problem.
inline constexpr int kAnswerPauseMs = 800;

// Form7: the times tables, spoken, with the tile hint.
class TimesTableWindow : public GameWindow {
  public:
    explicit TimesTableWindow(GameContext context);

  protected:
    void HAJIMARI() override;
    void pressDigit(int digit) override;
    void pressHintButton() override;
    void timerTick() override;

  private:
    void SAKUSEI();
    void MAIN();
    void KOTAE();
    void MATIGAI();
    void HINT();
    void YOMI_S();
    void YOMI();

    void pressOnlyDigit(int digit);
    void pressTensDigit(int digit);
    void pressOnesDigit(int digit);
    void completeAnswer();
};

}  // namespace mirupot
