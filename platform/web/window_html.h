#pragma once

#include <string>

#include "platform/layout.h"

namespace mirupot {

// The markup of one window, made from its layout alone: title caption, menu bar, and the client
// area with every control at its place in layout pixels (15 twips each), which the page's CSS
// scales as a whole to the browser window. Every control carries data-control (its name) and
// data-c (its key for the page). A window is built hidden, unless it is the one shown at start.
std::string windowHtml(const WindowLayout& layout, bool shown = false);

}  // namespace mirupot
