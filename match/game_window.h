#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "match/answer_stopwatch.h"
#include "match/board_controls.h"
#include "match/computer_player.h"
#include "match/game_context.h"
#include "match/game_mode.h"
#include "match/match_state.h"
#include "match/missed_problems.h"
#include "match/opponent_choice.h"
#include "match/problem_area.h"
#include "match/pupil_record.h"
#include "modes/times_table/dan_set.h"
#include "platform/window_events.h"

namespace mirupot {

// What the game windows share: the load, the reset look, the return to the menu, the marking of
// the cards, the win display, and the computer when it plays the bear. The two mode families add
// the match itself.
class GameWindow : public WindowEvents {
  public:
    // opponent: who plays the bear, as あいて is checked at first.
    GameWindow(GameMode mode, GameContext context, const ProblemArea& problemArea,
               Opponent opponent = Opponent::Friend);
    ~GameWindow() override = default;
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    GameMode mode() const { return mode_; }
    WindowId window() const { return windowOf(mode_); }
    const MatchState& state() const { return state_; }
    // Checked in あいて: who plays the bear from the next はじめる.
    Opponent chosenOpponent() const { return chosenOpponent_; }
    // Who plays the bear in the match on show.
    Opponent opponent() const { return opponent_; }
    // The computer is to answer the problem on show: the pupil's answer buttons are disabled.
    bool computersTurn() const { return computerTurn_; }
    const ComputerPlayer& computer() const { return computer_; }
    const PupilRecord& pupilRecord() const { return pupil_; }

    // The window's load event, run once before it is first shown.
    void Load();
    // The window is on the screen again (the menu showed it): a computer paused by もどる goes on.
    void shown();

    void click(Control button) override;
    void menu(MenuItem item) override;
    void tick(Control timer) override;
    void choose(Control list, int line) override;
    void closeRequested() override;
    // Only the times tables act on Timer1; the column windows set it and take no tick. Timer2
    // wakes the computer.
    bool handlesTicks(Control timer) const override { return timer == kOpponentTimer; }

  protected:
    // HAJIMARI (始まり, the beginning): "はじめる", the start of a match.
    virtual void HAJIMARI() = 0;
    virtual void pressDigit(int digit) = 0;
    // A button of the mode's own beside the digits.
    virtual void pressButton(Control /*button*/) {}
    virtual void chooseLevel(MenuItem /*item*/) {}
    virtual void chooseDan(MenuItem /*item*/) {}
    // The check marks of the window's own menus, stated once it is built.
    virtual void showMenuChecks() {}
    virtual void timerTick() {}
    // A missed problem chosen in the look back; only the times tables say it again.
    virtual void sayAgain(const Problem& /*problem*/) {}
    // The 段 of the match on show, which fill the times tables' practice sheet.
    virtual DanSet matchDans() const { return {}; }
    // The problem on show, and every problem the match on show poses.
    virtual Problem problemInPlay() const = 0;
    virtual std::vector<Problem> problemsOfMatch() const = 0;
    // The place of the product (0: the ones) that the entry takes the next digit for.
    virtual int placeToEnter() const = 0;

    // Once the match's problems are made: the practice sheet's seed is drawn, and the computer,
    // when it plays the bear, takes the strength of this match.
    void problemsMade();
    // A problem is on show, or none is left (the draw): the turn of the side the arrow points
    // at begins. Its answer time begins once the problem is read out (problemReadOut), at once
    // where nothing reads it.
    void problemPosed();
    void problemReadOut();

    // A wrong digit on the problem in play, by the side in turn: the look back lists it.
    void noteMissed(const Problem& problem);

    // The steps every start of a match begins with: the chime, heard before the board changes,
    // then the countdown and the flags; Left moves first.
    void beginMatch();
    // SAISHO (最初, the very first): the reset look of the board, before any problem.
    void SAISHO();
    // MENU_END: "もどる", back to the menu with the match kept.
    void MENU_END();
    // KIRIKAE (切り替え, switching): the turn arrows, the marking of the answering side's card
    // and the test for a completed line.
    void KIRIKAE();
    // HYOUJI (表示, display): the win display and the end of the match.
    void HYOUJI();

    // Every cell's caption from cardNumbers, and all marks open.
    void showCardNumbers();
    void clearMarks();
    void showPrompt(std::string_view text) { setText(kMessage, text); }

    void setCaption(Control label, std::string_view text);
    void setBackColor(Control label, Colour colour);
    void setVisible(Control control, bool visible);
    void setText(Control textBox, std::string_view text);
    void copyPicture(Control source, Control target);
    void setInterval(Control timer, int milliseconds);
    void setMenuChecked(MenuItem item, bool checked);
    void setMenuEnabled(MenuItem item, bool enabled);
    void cls();
    void line(const Figure& figure);
    void pause(int milliseconds);
    void play(Sound sound, PlayMode mode);

    MatchState state_;
    GameContext context_;

  private:
    // The computer, when it plays the bear, takes the strength of the match just made.
    void startOpponent();
    // FURIKAERI (振り返り, looking back): the missed problems of each side, over the board.
    void FURIKAERI();
    // The practice sheet of the match on show, for the panel's プリント to print.
    void offerPracticeSheet();
    // resume: the match goes on as it was; a new match brings its own timer instead.
    void closeReview(bool resume);
    // The problem read-out waits while the panel is open, and goes on as it was once closed.
    void holdTimer();
    void resumeTimer();

    // あいて.
    void chooseOpponent(MenuItem item);
    void showOpponentChecks();
    bool againstComputer() const { return opponent_ != Opponent::Friend; }
    // The computer's presses: Timer2 wakes it for each step.
    void opponentTick();
    void computerPress();
    // Stops whatever the computer or the pupil's stopwatch was doing, and gives the pupil the
    // answer buttons back.
    void endComputerTurn();
    void enableAnswerButtons(bool enabled);
    void showThinking(bool shown);
    // The computer's next step, after that many milliseconds (0: none). While the window is away
    // or the look back is open, the step waits and then starts again whole.
    void setOpponentTimer(int milliseconds);
    void runOpponentTimer();
    bool opponentHeld() const { return away_ || reviewOpen_; }
    // The pupil's first digit on their problem: its time is noted for おまかせ.
    void notePupilPress();

    // The digit buttons and the mode's buttons beside them.
    void showButtons(bool visible);
    void setAllVisible(std::span<const Control> controls, bool visible);
    void emptyAll(std::span<const Control> labels);

    GameMode mode_;
    ProblemArea problemArea_;
    MissedProblems missed_;
    bool matchBegun_ = false;
    bool reviewOpen_ = false;
    // Drawn from the match's random source the first time its sheet is made, and kept for the
    // match: the sheet comes out the same each time the panel opens on the same misses.
    // The practice sheet's own random source starts from it, drawn with the match's problems.
    std::uint32_t sheetSeed_ = 0;
    // Timer1 as the game last set it, and as it was when the panel opened.
    int timerMs_ = 0;
    int heldTimerMs_ = 0;

    Opponent chosenOpponent_;
    Opponent opponent_ = Opponent::Friend;
    ComputerPlayer computer_;
    PupilRecord pupil_;
    AnswerStopwatch stopwatch_;
    bool computerTurn_ = false;
    bool answerButtonsDisabled_ = false;
    bool thinkingShown_ = false;
    bool pupilPressed_ = false;  // the pupil's first digit on their problem is in
    bool readOut_ = false;
    // Timer2's step as the game last set it, and what the toolkit's timer runs at.
    int opponentMs_ = 0;
    int opponentRunningMs_ = 0;
    // Hidden by もどる.
    bool away_ = false;
};

}  // namespace mirupot
