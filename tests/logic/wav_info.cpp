/*
 * Reads the format and loudness of a WAV file by walking its chunks in file order. The fmt chunk
 * fills in the format fields, other chunks are skipped, and the first data chunk ends the walk
 * with a result. A file that cannot be opened, has the wrong signature or runs out before its data
 * chunk gives nullopt.
 */
#include "logic/wav_info.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <string_view>
#include <vector>

namespace mirupot {

namespace {

// Each byte is widened before its shift, so the top byte cannot overflow a signed int. Bytes 44 AC
// 00 00 (hex) give 44100.
std::uint32_t little32(const unsigned char* p) {
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
           std::uint32_t{p[3]} << 24;
}

std::uint16_t little16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

}  // namespace

std::optional<WavInfo> readWavInfo(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::array<unsigned char, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size())) return std::nullopt;
    if (std::string_view(reinterpret_cast<char*>(riff.data()), 4) != "RIFF" ||
        std::string_view(reinterpret_cast<char*>(riff.data()) + 8, 4) != "WAVE")
        return std::nullopt;

    WavInfo info;
    bool haveFormat = false;
    std::array<unsigned char, 8> chunk{};
    while (in.read(reinterpret_cast<char*>(chunk.data()), chunk.size())) {
        const std::string_view id(reinterpret_cast<char*>(chunk.data()), 4);
        const std::uint32_t size = little32(chunk.data() + 4);
        if (id == "fmt ") {
            // The fields read below reach up to byte 15, so 16 bytes are the minimum; the upper
            // limit bounds the allocation.
            if (size < 16 || size > 1024) return std::nullopt;
            std::vector<unsigned char> fmt(size);
            if (!in.read(reinterpret_cast<char*>(fmt.data()), size)) return std::nullopt;
            info.formatTag = little16(fmt.data());
            info.channels = little16(fmt.data() + 2);
            info.sampleRate = static_cast<int>(little32(fmt.data() + 4));
            info.byteRate = static_cast<int>(little32(fmt.data() + 8));
            info.bitsPerSample = little16(fmt.data() + 14);
            haveFormat = true;
        } else if (id == "data") {
            // The sample size from fmt decides whether the data can be scanned, so fmt has to come
            // first.
            if (!haveFormat) return std::nullopt;
            info.dataBytes = size;
            if (info.bitsPerSample == 16) {
                std::vector<unsigned char> data(size);
                in.read(reinterpret_cast<char*>(data.data()), size);
                // A truncated file yields fewer bytes than its header claims. Only those read are
                // scanned, and an odd last byte is ignored.
                const auto got = static_cast<std::size_t>(in.gcount());
                for (std::size_t i = 0; i + 1 < got; i += 2) {
                    const auto sample = static_cast<std::int16_t>(little16(data.data() + i));
                    // Widening to int first lets -32768 become 32768, which 16 bits cannot hold.
                    info.peak = std::max(info.peak, std::abs(int{sample}));
                }
            }
            return info;
        } else {
            // Chunks are padded to an even length: a size of 5 skips 6 bytes.
            in.seekg(size + (size & 1), std::ios::cur);
        }
        if (chunk[0] == 0 && size == 0 && !in) break;
    }
    return std::nullopt;
}

}  // namespace mirupot
