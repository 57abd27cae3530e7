#pragma once

#include <string>
#include <string_view>

namespace mirupot {

inline constexpr std::string_view kBingoComplete = "ビンゴ　かんせいです。";
inline constexpr std::string_view kDraw = "おわりです。ひきわけ！";

// A card number or counter as the windows show it: a blank, then the decimal digits.
std::string blankNumber(int value);
// One digit of a problem or answer: a single half-width character.
std::string digitText(int digit);

}  // namespace mirupot
