#pragma once

#include "platform/web/page_panel.h"
#include "platform/web/web_window_toolkit.h"

namespace mirupot {

// Awaits the page's events and hands each to its window's handler, one after another, until the
// program ends. The page's listeners only queue: nothing enters the program while it runs. The
// page's own panel, if any, gets its events too.
void runEventLoop(WebWindowToolkit& toolkit, PagePanel* panel = nullptr);

}  // namespace mirupot
