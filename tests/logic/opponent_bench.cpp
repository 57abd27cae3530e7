/*
 * Plays a game window through the recording toolkit, pressing the rabbit's buttons and ticking
 * timers so that the computer takes the bear's turns. The constructor opens the window, and a
 * match must be started before problems can be answered. playMatch does this and then hands each
 * problem to rabbitAnswers or letTheBearPlay, depending on whose arrow shows. A bear's turn is
 * reconstructed afterwards from the journal entries written since its mark.
 */
#include "opponent_bench.h"

#include <gtest/gtest.h>

#include "column_board.h"
#include "match/texts.h"
#include "modes/times_table/times_table_controls.h"

namespace mirupot::testing {

namespace {

// More steps than any turn takes: a think, a few digits, a retry.
constexpr int kMostTicksInATurn = 40;
constexpr int kMostProblems = 81;

}  // namespace

std::string opponentName(Opponent opponent) {
    switch (opponent) {
        case Opponent::Friend:
            return "Friend";
        case Opponent::Auto:
            return "Auto";
        case Opponent::Easy:
            return "Easy";
        case Opponent::Normal:
            return "Normal";
        case Opponent::Strong:
            return "Strong";
    }
    return "";
}

OpponentBench::OpponentBench(GameMode mode, Opponent opponent, std::uint32_t seed)
    : random(seed),
      program(toolkit, toolkit, random, StartOptions{.opponent = opponent}),
      mode(mode),
      form(windowOf(mode)) {
    program.start();
    toolkit.click(WindowId::Form1, menuButtonOf(mode));
}

Problem OpponentBench::problemOnShow() const {
    int a = 0;
    int b = 0;
    if (isColumnKind(mode)) {
        // Qualified because the member function of the same name hides the free one.
        const Factors factors = testing::problemOnShow(toolkit, mode);
        a = factors.multiplicand;
        b = factors.multiplier;
    } else {
        const std::string left = toolkit.caption(form, kMultiplicandBox);
        const std::string right = toolkit.caption(form, kMultiplierBox);
        // std::stoi throws on an empty string, so a and b stay 0 until both boxes are filled;
        // rabbitAnswers relies on that zero product.
        if (!left.empty() && !right.empty()) {
            a = std::stoi(left);
            b = std::stoi(right);
        }
    }
    return {static_cast<std::int16_t>(a), static_cast<std::int16_t>(b), a * b};
}

bool OpponentBench::drawn() const {
    return toolkit.caption(form, kMessage) == kDraw;
}

bool OpponentBench::digitsEnabled() const {
    for (int d = 0; d < kDigits; ++d) {
        if (!toolkit.enabled(form, digitButton(d))) return false;
    }
    return true;
}

bool OpponentBench::digitsDisabled() const {
    for (int d = 0; d < kDigits; ++d) {
        if (toolkit.enabled(form, digitButton(d))) return false;
    }
    return true;
}

void OpponentBench::rabbitAnswers(bool missFirst) {
    const Problem problem = problemOnShow();
    ASSERT_GT(problem.product, 0) << "no problem on show";
    const std::string digits = std::to_string(problem.product);
    if (missFirst) {
        // Maps a first digit of 1 to 9 to a different nonzero one: 4 gives 5, 9 gives 1.
        ASSERT_TRUE(toolkit.click(form, digitButton((digits[0] - '0') % 9 + 1)));
    }
    // After a wrong first digit the whole answer again, in either kind of window.
    for (const char digit : digits) ASSERT_TRUE(toolkit.click(form, digitButton(digit - '0')));
}

bool OpponentBench::tickNext() {
    // A column window's Timer1 is set but never run.
    if (toolkit.interval(form, kProblemTimer) > 0 && toolkit.tick(form, kProblemTimer)) return true;
    return toolkit.tick(form, kOpponentTimer);
}

BearTurn OpponentBench::letTheBearPlay() {
    BearTurn turn;
    turn.problem = problemOnShow();
    const std::size_t from = toolkit.mark();
    // Where the problem is read out first, that tick has to pass before the opponent timer's
    // interval holds the think time read below.
    if (!thinkingShown() && toolkit.interval(form, kProblemTimer) > 0)
        toolkit.tick(form, kProblemTimer);
    turn.thinkMs = opponentInterval();
    for (int ticks = 0; bearsTurn() && !over(); ++ticks) {
        if (ticks == kMostTicksInATurn || !tickNext()) {
            ADD_FAILURE() << "the bear's turn does not end: no timer runs, or too many ticks";
            break;
        }
    }
    const std::string pressed = " pressed";
    // The journal keeps presses and buzzer in order, so the count of presses at the first buzzer
    // includes the wrong digit: 4, 7, buzzer, 8 gives 2.
    for (const std::string& entry : toolkit.since(from)) {
        if (entry == soundEntry("BUU.WAV", PlayMode::Sync) && turn.pressesBeforeBuzzer < 0)
            turn.pressesBeforeBuzzer = static_cast<int>(turn.presses.size());
        // The length check comes first because the unsigned subtraction would wrap on a shorter
        // entry.
        if (entry.size() < pressed.size() ||
            entry.compare(entry.size() - pressed.size(), pressed.size(), pressed) != 0)
            continue;
        for (int d = 0; d < kDigits; ++d) {
            if (entry == pressEntry(form, digitButton(d))) turn.presses.push_back(d);
        }
    }
    return turn;
}

std::vector<BearTurn> OpponentBench::playMatch(bool rabbitMisses) {
    std::vector<BearTurn> turns;
    EXPECT_TRUE(start());
    for (int problems = 0; !over(); ++problems) {
        if (problems > kMostProblems) {
            ADD_FAILURE() << "no end after " << kMostProblems << " problems";
            break;
        }
        if (bearsTurn()) {
            turns.push_back(letTheBearPlay());
        } else {
            rabbitAnswers(rabbitMisses);
        }
        // A failed ASSERT in rabbitAnswers returns only from that function, so the loop has to
        // stop here itself. ADD_FAILURE in letTheBearPlay is not fatal and does not end the match
        // here.
        if (::testing::Test::HasFatalFailure()) break;
    }
    return turns;
}

}  // namespace mirupot::testing
