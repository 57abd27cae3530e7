#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/lesson.h"

namespace mirupot {

struct CommandLine {
    std::optional<Lesson> options;  // nullopt: refused
    std::string refusal;            // why, when refused
};

// The arguments after the program's name (the toolkit's own already taken out): a lesson's
// settings, each at most once, as --NAME VALUE or --NAME=VALUE (--mode times --dan 7 --vs strong).
// Anything else is refused.
CommandLine parseCommandLine(const std::vector<std::string_view>& arguments);

// Printed with a refusal.
std::string usage();

}  // namespace mirupot
