#include "modes/times_table/times_table_window.h"

namespace mirupot {

TimesTableWindow::TimesTableWindow(GameContext context)
    : GameWindow(GameMode::TimesTable, context) {}

// Placeholder until the times-table match lands.
void TimesTableWindow::HAJIMARI() {}
void TimesTableWindow::pressDigit(int /*digit*/) {}
void TimesTableWindow::pressHintButton() {}
void TimesTableWindow::timerTick() {}

}  // namespace mirupot
