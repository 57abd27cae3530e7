#pragma once

#include <array>
#include <vector>

#include "match/game_mode.h"
#include "match/match_state.h"
#include "match/missed_problems.h"
#include "modes/times_table/dan_set.h"
#include "platform/random_source.h"

namespace mirupot {

// A side's page holds this many problems: the times tables in 2 columns of 10, the written
// multiplications in 2 columns of 3.
inline constexpr int kTimesTableSheetProblems = 20;
inline constexpr int kColumnSheetProblems = 6;

constexpr int sheetProblemCount(GameMode mode) {
    return isColumnKind(mode) ? kColumnSheetProblems : kTimesTableSheetProblems;
}

struct SheetProblem {
    Problem problem;
    bool missed = false;  // missed in the match; otherwise a problem to fill the page
};

// One side's page, its problems in the order they are numbered.
struct SheetPage {
    Side side = Side::Left;
    bool allCorrect = false;  // the side missed nothing: the page is practice alone
    std::vector<SheetProblem> problems;
};

// The practice sheet of the match on show: a page for each side, Left first. The answers page
// that ends it is every problem's product, and where the kind has them its partial products.
struct PracticeSheet {
    GameMode mode = GameMode::TimesTable;
    std::array<SheetPage, kCards> pages;
};

// The times tables give each missed fact twice, shuffled among other facts of the match's 段
// (dans); a column kind gives each missed problem once, then fresh ones drawn by its own rule.
// No fill repeats a problem nor one the side missed; where the 段 have too few facts the page
// holds fewer problems. random chooses the fill and the order.
PracticeSheet makePracticeSheet(GameMode mode, DanSet dans, const MissedProblems& missed,
                                RandomSource& random);

}  // namespace mirupot
