#include "modes/column/column_window.h"

namespace mirupot {

ColumnWindow::ColumnWindow(GameMode mode, GameContext context) : GameWindow(mode, context) {}

// Placeholder until the column match lands.
void ColumnWindow::HAJIMARI() {}
void ColumnWindow::pressDigit(int /*digit*/) {}
void ColumnWindow::chooseLevel(MenuItem /*item*/) {}

}  // namespace mirupot
