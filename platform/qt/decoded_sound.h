#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace mirupot {

// A WAV file's sound as 16-bit signed samples at the file's own rate, interleaved, mono or
// stereo: a form every sound server plays, whatever the recorder wrote.
struct DecodedSound {
    int sampleRate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;

    std::int64_t frames() const {
        return channels > 0 ? static_cast<std::int64_t>(samples.size()) / channels : 0;
    }
    // From the samples really decoded: a header may claim any length.
    int durationMs() const {
        return sampleRate > 0 ? static_cast<int>(frames() * 1000 / sampleRate) : 0;
    }
};

// Reads any WAV file libsndfile decodes: 8-bit unsigned to 32-bit integer, 32- and 64-bit
// float, A-law, mu-law and ADPCM; plain, extensible and RF64 headers; any sample rate. A file
// with more than two channels keeps its first two. nullopt for a missing file, one that is no
// WAV, holds no samples or would play for longer than a cue ever should.
std::optional<DecodedSound> decodeSound(const std::filesystem::path& path);

}  // namespace mirupot
