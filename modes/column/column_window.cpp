#include "modes/column/column_window.h"

#include <array>

#include "match/board_controls.h"
#include "modes/column/column_controls.h"
#include "modes/column/column_deal.h"
#include "modes/column/problem_set.h"

namespace mirupot {

namespace {

constexpr std::array kSigns{kMultiplicationSign};
constexpr std::array kRules{kMultiplierRule};
constexpr std::array kProblemLabels{
    kMultiplicandHundreds, kMultiplicandTens, kMultiplicandOnes, kAnswerThousands,
    kAnswerHundreds,       kAnswerTens,       kAnswerOnes};
// Form4 adds the multiplier's ones and the partial products.
constexpr std::array kTwoByTwoProblemLabels{
    kMultiplicandHundreds, kMultiplicandTens,   kMultiplicandOnes,   kAnswerThousands,
    kAnswerHundreds,       kAnswerTens,         kAnswerOnes,         kMultiplierOnes,
    kFirstPartialRow[0],   kFirstPartialRow[1], kFirstPartialRow[2], kSecondPartialRow[0],
    kSecondPartialRow[1],  kSecondPartialRow[2]};
constexpr std::array kEmptiedByWin{kMultiplier};
// Beside the winner a column window shows no problem: the arrows, the sign, the marks and the
// rule go.
constexpr std::array kHiddenByWin{kLeftTurnArrow, kRightTurnArrow, kMultiplicationSign,
                                  kFirstRedMark,  kSecondRedMark,  kMultiplierRule};

constexpr ProblemArea kColumnArea{.signs = kSigns,
                                  .rules = kRules,
                                  .labels = kProblemLabels,
                                  .emptiedByWin = kEmptiedByWin,
                                  .hiddenByWin = kHiddenByWin};
constexpr ProblemArea kTwoByTwoArea{.signs = kSigns,
                                    .rules = kRules,
                                    .labels = kTwoByTwoProblemLabels,
                                    .emptiedByWin = kEmptiedByWin,
                                    .hiddenByWin = kHiddenByWin};

}  // namespace

ColumnWindow::ColumnWindow(GameMode mode, GameContext context)
    : GameWindow(mode, context, kindOf(mode).multiplierDigits == 2 ? kTwoByTwoArea : kColumnArea) {}

void ColumnWindow::HAJIMARI() {
    beginMatch();
    if (partialProductHints()) state_.hintLevel = HintLevel::WithoutPartialProducts;
    SAISHO();
    SAKUSEI();
    dealColumnCards(context_.random, state_);
    showCardNumbers();
    clearMarks();
    cls();
    state_.problemIndex = 0;
    state_.problemsShown = 0;
    if (partialProductHints()) state_.hintLevel = HintLevel::WithoutPartialProducts;
    showMenuChecks();
    state_.problemOpen = true;
    for (const Control label : {kMultiplicandTens, kMultiplicandOnes, kAnswerTens, kAnswerOnes})
        setCaption(label, "");
    setText(kMessage, "");
    setText(kProblemCounter, "");
    MAIN();
}

void ColumnWindow::SAKUSEI() {
    makeProblemSet(mode(), context_.random, state_.problems);
}

}  // namespace mirupot
