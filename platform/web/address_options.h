#pragma once

#include "modes/times_table/dan_set.h"

namespace mirupot {

// The 段 a teacher's link asks for (?dan=2345, as the desktop's --dan). Anything else in the
// address is refused: the console says why, and the game starts with all nine.
DanSet dansFromAddress();

}  // namespace mirupot
