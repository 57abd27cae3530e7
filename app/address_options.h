#pragma once

#include <optional>
#include <string>

#include "app/command_line.h"

namespace mirupot {

struct AddressOptions {
    StartOptions options;
    std::string warning;  // for the console; empty when the address was understood
};

// The 段 a teacher's link asks for (?dan=2345, as the desktop's --dan). Anything else in the
// address is refused: the warning says why, and the game starts with all nine.
// parameters: how many the address has; dan: the value of ?dan=, when it has one.
AddressOptions readAddress(int parameters, const std::optional<std::string>& dan);

}  // namespace mirupot
