#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "match/game_mode.h"
#include "match/opponent_strength.h"

namespace mirupot {

// What おまかせ knows of the pupil at one kind of match: their problems and answer times in the
// matches against the computer in this run of the program, and how those matches ended. Nothing
// of it is kept beyond the run. It changes the computer's strength between matches only: the
// window asks for it at はじめる.
class PupilRecord {
  public:
    static constexpr int kProblemsKept = 30;
    // Before the first problem the pupil counts as 8 right of 10.
    static constexpr int kStartProblems = 10;
    static constexpr int kStartRight = 8;
    static constexpr int kStartMargin = 5;
    static constexpr int kMarginAfterWin = -3;
    static constexpr int kMarginAfterLoss = 6;
    static constexpr int kLowestAccuracy = 55;
    static constexpr int kHighestAccuracy = 96;

    // A problem of the pupil's answered: right when no digit of it was wrong.
    void noteProblem(bool right);
    // The time from a problem's posing to the pupil's first digit on it.
    void noteAnswerTime(std::int32_t milliseconds);
    // A match against the computer won by one side (a draw changes nothing).
    void noteMatch(bool pupilWon);

    // The pupil's share of right problems over their last 30 (the start's 10 filling up to 30).
    double accuracyPercent() const;
    // How much less accurate than the pupil the computer is.
    int marginPoints() const { return margin_; }
    // The computer's strength in the next match of the kind.
    Strength strength(const MatchKind& kind) const;

  private:
    std::deque<bool> problems_;  // the last ones, oldest first
    std::vector<std::int32_t> answerTimes_;
    int margin_ = kStartMargin;
};

}  // namespace mirupot
