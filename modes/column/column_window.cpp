#include "modes/column/column_window.h"

#include "match/column_deal.h"
#include "modes/column/problem_set.h"

namespace mirupot {

ColumnWindow::ColumnWindow(GameMode mode, GameContext context) : GameWindow(mode, context) {}

void ColumnWindow::HAJIMARI() {
    beginMatch();
    if (isTwoByTwo()) state_.hintLevel = 0;
    SAISHO();
    SAKUSEI();
    dealColumnCards(context_.random, state_);
    showCardNumbers();
    clearMarks();
    cls();
    state_.problemIndex = 0;
    state_.problemsShown = 0;
    if (isTwoByTwo()) state_.hintLevel = 0;
    state_.problemOpen = 1;
    for (const int label : {33, 34, 35, 36}) setCaption(Label(label), "");
    setText(Text(5), "");
    setText(Text(6), "");
    MAIN();
}

void ColumnWindow::SAKUSEI() {
    makeProblemSet(mode(), context_.random, state_.problems);
}

}  // namespace mirupot
