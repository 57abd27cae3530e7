#pragma once

#include "platform/web/web_window_toolkit.h"

namespace mirupot {

// Awaits the page's events and hands each to its window's handler, one after another, until the
// program ends. The page's listeners only queue: nothing enters the program while it runs.
void runEventLoop(WebWindowToolkit& toolkit);

}  // namespace mirupot
