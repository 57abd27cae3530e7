#include "modes/times_table/card_fill.h"

#include <stdexcept>

namespace mirupot {

namespace {

constexpr int kDrawRange = 100;

}  // namespace

void fillTimesTableCards(std::array<std::int32_t, kCells>& cardNumbers, RandomSource& random,
                         DanSet dans) {
    // No draw would ever be kept.
    if (dans.empty()) throw std::invalid_argument("fillTimesTableCards: no dan chosen");
    int cell = kFirstCell;
    while (cell <= kCells) {
        random.reseed();
        const int draw = drawFrom(random, kDrawRange);
        // Drawing from 1..100 and keeping only products gives every product the same chance.
        if (!dans.holdsProduct(draw)) continue;
        cardNumbers[cellIndex(cell)] = draw;
        ++cell;
    }
}

}  // namespace mirupot
