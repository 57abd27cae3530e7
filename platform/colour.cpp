/*
 * Renders a colour as "&H" and eight zero-padded, upper-case hex digits.
 */
#include "platform/colour.h"

#include <cstdio>

namespace mirupot {

std::string colourName(Colour colour) {
    char text[16];
    std::snprintf(text, sizeof text, "&H%08X", static_cast<unsigned>(colour.value));
    return text;
}

}  // namespace mirupot
