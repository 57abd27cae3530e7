#pragma once

#include "match/game_window.h"
#include "modes/times_table/dan_set.h"
#include "modes/times_table/times_table_record.h"

namespace mirupot {

// How long the spoken answer and the whole tile picture stay before the next problem.
inline constexpr int kAnswerPauseMs = 800;

// Form7: the times tables, spoken, with the tile hint.
class TimesTableWindow : public GameWindow {
  public:
    // dans: the 段 checked in the window's menu at first.
    explicit TimesTableWindow(GameContext context, DanSet dans = DanSet::all(),
                              Opponent opponent = Opponent::Friend);

    // The 段 the next match is made of.
    DanSet dans() const { return dans_; }
    const TimesTableRecord& table() const { return table_; }

    // Timer1's tick reads the problem aloud.
    bool handlesTicks(Control /*timer*/) const override { return true; }

  protected:
    void HAJIMARI() override;
    void pressDigit(int digit) override;
    void pressButton(Control button) override;
    // The problem, then its answer, in the chant's words.
    void sayAgain(const Problem& problem) override;
    void timerTick() override;
    void chooseDan(MenuItem item) override;
    void showMenuChecks() override;
    // Those its problem order was made of, whatever the menu has checked since.
    DanSet matchDans() const override;
    Problem problemInPlay() const override;
    std::vector<Problem> problemsOfMatch() const override;
    int placeToEnter() const override;

  private:
    // SAKUSEI (作成, making): the order of the 81 problems.
    void SAKUSEI();
    // MAIN: the next problem, with half the tile picture; after the last one, the draw.
    void MAIN();
    // KOTAE (答え, the answer): a right answer complete.
    void KOTAE();
    // MATIGAI (間違い, a mistake): a wrong digit.
    void MATIGAI();
    // HINT: the tile picture of the problem, half or whole as tileHint says.
    void HINT();
    // YOMI_S (読み, reading): the problem read aloud.
    void YOMI_S();
    // YOMI: the answer read aloud, with the whole tile picture and a pause.
    void YOMI();

    void pressHintButton();
    void pressOnlyDigit(int digit);
    void pressTensDigit(int digit);
    void pressOnesDigit(int digit);
    void completeAnswer();

    DanSet dans_;
    TimesTableRecord table_;
};

}  // namespace mirupot
