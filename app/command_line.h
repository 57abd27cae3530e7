#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/start_options.h"

namespace mirupot {

struct CommandLine {
    std::optional<StartOptions> options;  // nullopt: refused
    std::string refusal;                  // why, when refused
};

// The arguments after the program's name (the toolkit's own already taken out): nothing, or
// --dan DIGITS, or --dan=DIGITS, once.
CommandLine parseCommandLine(const std::vector<std::string_view>& arguments);

// Printed with a refusal.
inline constexpr std::string_view kUsage =
    "usage: mirupot [--dan DIGITS]\n"
    "  --dan DIGITS  the times tables (段) to play, as digits 1 to 9,\n"
    "                for instance --dan 2345 or --dan 2,3,4,5 (default: all nine)\n";

}  // namespace mirupot
