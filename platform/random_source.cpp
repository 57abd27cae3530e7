#include "platform/random_source.h"

namespace mirupot {

int drawFrom(RandomSource& random, int n) {
    // In double, so that v * n never rounds up to n for the largest v below 1.
    return static_cast<int>(static_cast<double>(random.next()) * n) + 1;
}

}  // namespace mirupot
