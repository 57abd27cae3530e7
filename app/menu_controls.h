#pragma once

#include "match/game_mode.h"
#include "platform/control.h"

namespace mirupot {

// The menu window Form1, by what a pupil sees; each button opens one game window, the one its
// kind's row names (kMatchKinds). The first kinds' buttons have names of their own here too.
inline constexpr Control kTitle = Label(3);        // Label3: MIRUPOT
inline constexpr Control kMenuHeading = Label(2);  // Label2: "メニュー"
inline constexpr Control kMenuFace = Picture(1);   // Picture1
inline constexpr Control kTimesTableButton = kindOf(GameMode::TimesTable).menuButton;  // Command6
inline constexpr Control kTwoByOneButton = kindOf(GameMode::TwoByOne).menuButton;      // Command14
inline constexpr Control kTwoThreeByOneButton =
    kindOf(GameMode::TwoThreeByOne).menuButton;                                    // Command9
inline constexpr Control kTwoByTwoButton = kindOf(GameMode::TwoByTwo).menuButton;  // Command10

}  // namespace mirupot
