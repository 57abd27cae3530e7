#pragma once

#include <string_view>
#include <vector>

namespace mirupot {

// The recordings that read a x b aloud the way pupils chant the times tables, in order.
std::vector<std::string_view> problemWords(int multiplicand, int multiplier);

// The recordings that read a product of the times tables aloud, in order.
std::vector<std::string_view> productWords(int product);

}  // namespace mirupot
