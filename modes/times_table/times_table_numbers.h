#pragma once

namespace mirupot {

// The 36 distinct products of the times tables 1 x 1 to 9 x 9.
constexpr bool isTimesTableProduct(int value) {
    for (int a = 1; a <= 9; ++a) {
        if (value % a == 0 && value / a >= 1 && value / a <= 9) return true;
    }
    return false;
}

// A problem a x b is held as the code 10 * a + b: two digits, the ones digit never 0.
constexpr bool isProblemCode(int value) {
    return value >= 11 && value <= 99 && value % 10 != 0;
}

constexpr int multiplicandOf(int code) {
    return code / 10;
}
constexpr int multiplierOf(int code) {
    return code % 10;
}

inline constexpr int kProblemCount = 81;

}  // namespace mirupot
