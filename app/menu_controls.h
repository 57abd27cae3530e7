#pragma once

#include "platform/control.h"

namespace mirupot {

// The menu window Form1, by what a pupil sees; each button opens one game window.
inline constexpr Control kTitle = Label(3);                  // Label3: MIRUPOT
inline constexpr Control kMenuHeading = Label(2);            // Label2: "メニュー"
inline constexpr Control kMenuFace = Picture(1);             // Picture1
inline constexpr Control kTimesTableButton = Command(6);     // Command6: Form7
inline constexpr Control kTwoByOneButton = Command(14);      // Command14: Form5
inline constexpr Control kTwoThreeByOneButton = Command(9);  // Command9: Form2
inline constexpr Control kTwoByTwoButton = Command(10);      // Command10: Form4

}  // namespace mirupot
