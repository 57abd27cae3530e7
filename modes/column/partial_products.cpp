/*
 * Splits a value from 10 to 999 into place captions: 105 gives 1, 0 and 5.
 */
#include "modes/column/partial_products.h"

#include "match/texts.h"

namespace mirupot {

std::optional<std::array<std::string, 3>> partialProductCaptions(int value) {
    if (value < 10 || value > 999) return std::nullopt;
    const std::string hundreds = value >= 100 ? digitText(value / 100) : "";
    return std::array<std::string, 3>{hundreds, digitText(value / 10 % 10), digitText(value % 10)};
}

}  // namespace mirupot
