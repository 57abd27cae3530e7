/*
 * Joins the two parts with std::filesystem; an absolute fileName would replace the directory.
 */
#include "platform/sound_path.h"

#include <filesystem>

namespace mirupot {

std::string soundPath(const std::string& programDirectory, std::string_view fileName) {
    return (std::filesystem::path(programDirectory) / std::filesystem::path(fileName)).string();
}

}  // namespace mirupot
