#pragma once

#include "platform/colour.h"

namespace mirupot {

enum class FigureStyle : std::uint8_t { Line, Box, FilledBox };

// One figure drawn on a window's own surface, in twips from the client area's top-left corner.
// Box and FilledBox take the two points as opposite corners.
struct Figure {
    int x1, y1, x2, y2;
    Colour colour;
    FigureStyle style;
    friend constexpr bool operator==(const Figure&, const Figure&) = default;
};

}  // namespace mirupot
