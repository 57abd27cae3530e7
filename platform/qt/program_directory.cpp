/*
 * Converts between UTF-8 strings and paths, and finds the sound directory by probing for one known
 * file in two places before falling back to the installed directory, which is returned unchecked.
 */
#include "platform/qt/program_directory.h"

#include <system_error>

namespace mirupot {

std::filesystem::path pathFromUtf8(std::string_view text) {
    // A path takes char8_t text as UTF-8, while plain char would be read in the platform's narrow
    // encoding.
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string utf8FromPath(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::string soundDirectory(const std::filesystem::path& programDirectory,
                           const std::filesystem::path& installedDataDirectory) {
    // With an error code, a failed probe counts as not found instead of throwing.
    std::error_code error;
    if (std::filesystem::exists(programDirectory / "CLKANS.WAV", error))
        return utf8FromPath(programDirectory);
    // An installed tree moved or unpacked elsewhere keeps its data beside bin/.
    const std::filesystem::path relocated =
        (programDirectory / ".." / "share" / "mirupot").lexically_normal();
    if (std::filesystem::exists(relocated / "CLKANS.WAV", error)) return utf8FromPath(relocated);
    return utf8FromPath(installedDataDirectory);
}

}  // namespace mirupot
