#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/control.h"

namespace mirupot {

// The two rows of the written method's partial products in Form4, hundreds label first: the
// first row under the multiplier, the second one column further left.
inline constexpr std::array<Control, 3> kFirstPartialRow{Label(43), Label(44), Label(45)};
inline constexpr std::array<Control, 3> kSecondPartialRow{Label(46), Label(47), Label(48)};

// A partial product's captions, hundreds first: the hundreds empty for a two-digit value.
// Nothing for any other length, which leaves the labels as they were.
std::optional<std::array<std::string, 3>> partialProductCaptions(int value);

}  // namespace mirupot
