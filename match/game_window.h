#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "match/board_controls.h"
#include "match/game_context.h"
#include "match/game_mode.h"
#include "match/match_state.h"
#include "match/missed_problems.h"
#include "match/problem_area.h"
#include "modes/times_table/dan_set.h"
#include "platform/window_events.h"

namespace mirupot {

// What the four game windows share: the load, the reset look, the return to the menu, the
// marking of the cards and the win display. The two mode families add the match itself.
class GameWindow : public WindowEvents {
  public:
    GameWindow(GameMode mode, GameContext context, const ProblemArea& problemArea);
    ~GameWindow() override = default;
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    GameMode mode() const { return mode_; }
    WindowId window() const { return windowOf(mode_); }
    const MatchState& state() const { return state_; }

    // The window's load event, run once before it is first shown.
    void Load();

    void click(Control button) override;
    void menu(MenuItem item) override;
    void tick(Control timer) override;
    void choose(Control list, int line) override;
    void closeRequested() override;
    // Only the times tables act on Timer1; the column windows set it and take no tick.
    bool handlesTicks() const override { return false; }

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
    // FURIKAERI (振り返り, looking back): the missed problems of each side, over the board.
    void FURIKAERI();
    // The practice sheet of the match on show, for the panel's プリント to print.
    void offerPracticeSheet();
    // resume: the match goes on as it was; a new match brings its own timer instead.
    void closeReview(bool resume);
    // The problem read-out waits while the panel is open, and goes on as it was once closed.
    void holdTimer();
    void resumeTimer();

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
    std::optional<std::uint32_t> sheetSeed_;
    // Timer1 as the game last set it, and as it was when the panel opened.
    int timerMs_ = 0;
    int heldTimerMs_ = 0;
};

}  // namespace mirupot
