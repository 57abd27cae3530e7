#pragma once

#include <array>

#include "platform/control.h"

namespace mirupot {

// The written column multiplication of Form5, Form2 and Form4, by place. The numbered names
// beside them are the controls' names in the layouts and in the journal.

inline constexpr Control kMultiplicandHundreds = Label(38);  // Label38; empty in Form4
inline constexpr Control kMultiplicandTens = Label(33);      // Label33
inline constexpr Control kMultiplicandOnes = Label(34);      // Label34
// Label39: the one-digit multiplier of Form5 and Form2, the multiplier's tens in Form4.
inline constexpr Control kMultiplier = Label(39);
inline constexpr Control kMultiplierOnes = Label(42);  // Label42, Form4 only
// Line1: the rule under the multiplier.
inline constexpr Control kMultiplierRule = LineControl(1);

inline constexpr Control kAnswerThousands = Label(40);  // Label40
inline constexpr Control kAnswerHundreds = Label(41);   // Label41
inline constexpr Control kAnswerTens = Label(35);       // Label35
inline constexpr Control kAnswerOnes = Label(36);       // Label36

// Form4's two rows of partial products, hundreds first: the first row under the multiplier
// (Label43 to Label45), the second one column further left (Label46 to Label48), above the rule
// Line2.
inline constexpr std::array<Control, 3> kFirstPartialRow{Label(43), Label(44), Label(45)};
inline constexpr std::array<Control, 3> kSecondPartialRow{Label(46), Label(47), Label(48)};
inline constexpr Control kPartialProductRule = LineControl(2);

}  // namespace mirupot
