#pragma once

#include <cstdint>

namespace mirupot {

// 10^place: place 0 is the ones.
constexpr std::int32_t placeValue(int place) {
    std::int32_t value = 1;
    for (int p = 0; p < place; ++p) value *= 10;
    return value;
}

constexpr int digitCount(std::int32_t value) {
    int digits = 1;
    while (value >= 10) {
        value /= 10;
        ++digits;
    }
    return digits;
}

// The digit of a number in a place.
constexpr int digitIn(std::int32_t value, int place) {
    return static_cast<int>(value / placeValue(place) % 10);
}

}  // namespace mirupot
