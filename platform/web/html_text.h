#pragma once

#include <string>
#include <string_view>

#include "platform/colour.h"

namespace mirupot {

// Pieces of the page's markup, written without printf so that none of it is linked in.

// The text with &, <, > and " as character references.
void appendEscaped(std::string& out, std::string_view text);
// ` name="value"`, the value escaped.
void appendAttribute(std::string& out, std::string_view name, std::string_view value);
void appendIntAttribute(std::string& out, std::string_view name, long value);
// A number of hundredths as a CSS number: 4100 -> "41", 1650 -> "16.5".
void appendHundredths(std::string& out, long hundredths);
void appendInt(std::string& out, long value);
// Twips as pixels at 15 twips a pixel, a bare number: "41", "16.5".
void appendPixels(std::string& out, int twips);
// "#80ff80"; the two system colours as the desktop shows them (white ground, black text).
std::string cssColour(Colour colour);

}  // namespace mirupot
