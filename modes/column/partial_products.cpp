/*
 * Splits a partial product into one caption per place, padded at the front: 84 in three places
 * gives an empty caption, then 8 and 4.
 */
#include "modes/column/partial_products.h"

#include "match/texts.h"
#include "modes/column/places.h"

namespace mirupot {

std::optional<std::vector<std::string>> partialProductCaptions(int value, int places) {
    const int digits = digitCount(value);
    if (digits < 2 || digits > places) return std::nullopt;
    std::vector<std::string> captions;
    for (int place = places - 1; place >= 0; --place)
        captions.push_back(place < digits ? digitText(digitIn(value, place)) : "");
    return captions;
}

}  // namespace mirupot
