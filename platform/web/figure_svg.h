#pragma once

#include <string>

#include "platform/figure.h"

namespace mirupot {

// The SVG element that draws the figure in a viewBox counted in twips. As on the desktop, a
// figure covers both its corner pixels: a rule from x1 to x2 is x2 - x1 + 15 twips long.
std::string figureSvg(const Figure& figure);

}  // namespace mirupot
