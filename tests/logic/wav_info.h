#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace mirupot {

// What a WAV file's header says, and the loudest sample of its data.
struct WavInfo {
    int formatTag = 0;  // 1 = PCM
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    int byteRate = 0;
    std::uint32_t dataBytes = 0;
    int peak = 0;  // largest absolute 16-bit sample value; 0 for other sample sizes

    int durationMs() const {
        return byteRate > 0 ? static_cast<int>(std::uint64_t{dataBytes} * 1000 / byteRate) : 0;
    }
};

// nullopt for a missing file or one that is no RIFF/WAVE with fmt and data chunks.
std::optional<WavInfo> readWavInfo(const std::filesystem::path& path);

}  // namespace mirupot
