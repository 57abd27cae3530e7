#pragma once

#include "match/game_window.h"
#include "modes/times_table/dan_set.h"

namespace mirupot {

// How long the spoken answer and the whole tile picture stay before the next problem.
inline constexpr int kAnswerPauseMs = 800;

// Form7: the times tables, spoken, with the tile hint.
class TimesTableWindow : public GameWindow {
  public:
    // dans: the 段 checked in the window's menu at first.
    explicit TimesTableWindow(GameContext context, DanSet dans = DanSet::all());

    // The 段 the next match is made of.
    DanSet dans() const { return dans_; }

  protected:
    void HAJIMARI() override;
    void pressDigit(int digit) override;
    void pressHintButton() override;
    void timerTick() override;
    void chooseDan(MenuItem item) override;
    void showMenuChecks() override;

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

    DanSet dans_;
};

}  // namespace mirupot
