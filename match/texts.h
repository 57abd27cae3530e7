#pragma once

#include <string>
#include <string_view>

#include "match/match_state.h"

namespace mirupot {

inline constexpr std::string_view kBingoComplete = "ビンゴ　かんせいです。";
inline constexpr std::string_view kDraw = "おわりです。ひきわけ！";

// A card number or counter as the windows show it: a blank, then the decimal digits.
std::string blankNumber(int value);
// One digit of a problem or answer: a single half-width character.
std::string digitText(int digit);
// A problem with its answer, in half-width digits: "7 × 8 = 56".
std::string problemWithAnswer(const Problem& problem);

}  // namespace mirupot
