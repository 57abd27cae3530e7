#pragma once

#include <optional>
#include <string>
#include <vector>

namespace mirupot {

// A partial product's captions for a row of that many places, highest first: the places above
// the value's highest digit empty. Nothing for a one-digit value or one longer than the row,
// which leaves the labels as they were.
std::optional<std::vector<std::string>> partialProductCaptions(int value, int places);

}  // namespace mirupot
