#pragma once

#include <string>
#include <string_view>

namespace mirupot {

// The full path of one of the program's sound files, made from the program directory and the
// file's fixed name with the platform's separator.
std::string soundPath(const std::string& programDirectory, std::string_view fileName);

}  // namespace mirupot
