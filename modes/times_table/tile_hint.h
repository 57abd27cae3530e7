#pragma once

#include <vector>

#include "platform/figure.h"

namespace mirupot {

enum class TilePicture : bool { Half, Whole };

// The tile picture of a x b below the Left card, in drawing order. Half: the multiplicand's
// column of a tiles with its bracket and b empty group brackets. Whole: the b columns of a
// tiles over the group brackets as well.
std::vector<Figure> tileHint(int multiplicand, int multiplier, TilePicture picture);

}  // namespace mirupot
