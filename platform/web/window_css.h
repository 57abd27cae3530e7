#pragma once

#include <string>
#include <string_view>

#include "platform/layout.h"

namespace mirupot {

// Where a window's board takes its upright arrangement (uprightLayout): a phone held upright.
// Tablets, turned phones and desktops keep the board as it is.
inline constexpr std::string_view kUprightMedia = "(orientation: portrait) and (max-width: 599px)";

// A control's font size in hundredths of a layout pixel (the layout's default where it names no
// font).
long fontHundredthsOfPixel(const FontSpec& font);

// The style rules that place the controls of windowHtml's markup: each window's ground colour
// and client size, each control's place, font size and colours, as layout pixels in custom
// properties that the page's style sheet multiplies by the scale; and, under kUprightMedia, the
// places of the upright arrangement. Rules, not style attributes, so that a policy allowing only
// the site's own style sheets keeps them; written into that sheet.
std::string windowCss(const WindowLayout& layout);

}  // namespace mirupot
