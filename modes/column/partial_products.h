#pragma once

#include <array>
#include <optional>
#include <string>

namespace mirupot {

// A partial product's captions, hundreds first: the hundreds empty for a two-digit value.
// Nothing for any other length, which leaves the labels as they were.
std::optional<std::array<std::string, 3>> partialProductCaptions(int value);

}  // namespace mirupot
