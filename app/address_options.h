#pragma once

#include <string>
#include <vector>

#include "app/command_line.h"

namespace mirupot {

struct AddressOptions {
    StartOptions options;
    std::string warning;  // for the console; empty when the address was understood
};

// The 段 a teacher's link asks for (?dan=2345, as the desktop's --dan). Anything else in the
// address is refused: the warning says what is wrong, and the game starts with all nine.
// parameters: how many the address has; dans: the value of each ?dan= in it, in order, whole.
AddressOptions readAddress(int parameters, const std::vector<std::string>& dans);

}  // namespace mirupot
