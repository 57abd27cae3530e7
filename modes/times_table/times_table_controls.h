#pragma once

#include <array>

#include "platform/control.h"

namespace mirupot {

// Form7's problem line, multiplicand × multiplier = product, and its hint button. The numbered
// names beside them are the controls' names in the layouts and in the journal.

inline constexpr Control kMultiplicandBox = Label(33);  // Label33
inline constexpr Control kMultiplierBox = Label(34);    // Label34
inline constexpr Control kEqualsSign = Image(4);        // Image4
// The product's tens, or its only digit; then its ones when it has two.
inline constexpr Control kFirstAnswerBox = Label(35);   // Label35, under the red mark Image7
inline constexpr Control kSecondAnswerBox = Label(36);  // Label36, under the red mark Image8
inline constexpr Control kHintButton = Command(14);     // Command14: "ヒント"

// The labels of the problem line, left to right.
inline constexpr std::array<Control, 4> kProblemLine{kMultiplicandBox, kMultiplierBox,
                                                     kFirstAnswerBox, kSecondAnswerBox};

}  // namespace mirupot
