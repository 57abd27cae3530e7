/*
 * Starts a column match and tells the rest of the window which problem and place are in play.
 * HAJIMARI has SAKUSEI fill column_.problems, deals the cards, resets the counters in state_ and
 * hands over to MAIN. The later queries work from those same problems and counters.
 */
#include "modes/column/column_window.h"

#include "match/board_controls.h"
#include "modes/column/column_controls.h"
#include "modes/column/column_deal.h"
#include "modes/column/problem_set.h"

namespace mirupot {

ColumnWindow::ColumnWindow(GameMode mode, GameContext context, Opponent opponent,
                           HintLevel startLevel)
    : GameWindow(mode, context, columnAreaOf(mode).shared(), opponent),
      area_(columnAreaOf(mode)),
      startLevel_(startLevel) {
    if (partialProductHints()) column_.hintLevel = startLevel_;
}

void ColumnWindow::HAJIMARI() {
    beginMatch();
    if (partialProductHints()) column_.hintLevel = startLevel_;
    SAISHO();
    SAKUSEI();
    // Dealing reads the problems, so SAKUSEI has to run first.
    dealColumnCards(context_.random, column_.problems, column_.cellProblems, state_.cardNumbers);
    problemsMade();
    showCardNumbers();
    clearMarks();
    cls();
    state_.problemIndex = 0;
    state_.problemsShown = 0;
    if (partialProductHints()) column_.hintLevel = startLevel_;
    showMenuChecks();
    state_.problemOpen = true;
    for (const Control label : {kMultiplicandTens, kMultiplicandOnes, kAnswerTens, kAnswerOnes})
        setCaption(label, "");
    setText(kMessage, "");
    setText(kProblemCounter, "");
    MAIN();
}

void ColumnWindow::SAKUSEI() {
    makeProblemSet(mode(), context_.random, column_.problems);
}

Problem ColumnWindow::problemInPlay() const {
    // The index is 0 until a problem is posed and can pass 32 at the end; neither has a slot, so
    // an empty Problem is returned.
    if (state_.problemIndex < 1 || state_.problemIndex > kColumnProblems) return {};
    return column_.problems[problemSlot(state_.problemIndex)];
}

std::vector<Problem> ColumnWindow::problemsOfMatch() const {
    return {column_.problems.begin(), column_.problems.end()};
}

// From the highest place down, as the entry takes them; a wrong digit starts it there again.
int ColumnWindow::placeToEnter() const {
    // For a three-digit product, entryCount 0, 1 and 2 give places 2, 1 and 0.
    return state_.productDigits - 1 - state_.entryCount;
}

}  // namespace mirupot
