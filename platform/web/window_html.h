#pragma once

#include <string>

#include "platform/layout.h"

namespace mirupot {

// The markup of one window, made from its layout alone: title caption, menu bar, and the client
// area with every control at its place, 15 twips to a CSS pixel. The page scales the client area
// as a whole. Every control carries data-control (its name) and data-c (its key for the page).
std::string windowHtml(const WindowLayout& layout);

}  // namespace mirupot
