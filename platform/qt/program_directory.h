#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace mirupot {

// Paths travel through the game as UTF-8 text.
std::filesystem::path pathFromUtf8(std::string_view text);
std::string utf8FromPath(const std::filesystem::path& path);

// Where the sound files are: beside the program when it holds the chime (a build tree, an
// unpacked copy), else <program directory>/../share/mirupot (an installed tree under any prefix),
// else the installed data directory. UTF-8.
std::string soundDirectory(const std::filesystem::path& programDirectory,
                           const std::filesystem::path& installedDataDirectory);

}  // namespace mirupot
