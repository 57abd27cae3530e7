#include "platform/qt/decoded_sound.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace mirupot {

namespace {

// Longer than any word or chime; bounds what a stray file can take of memory and of the
// pupils' time, since a synchronous play holds the window for the whole sound.
constexpr std::int64_t kLongestSeconds = 30;
constexpr std::int64_t kFramesPerRead = 4096;
// What sound servers take (PulseAudio's own bounds); outside them a header is broken.
constexpr int kLowestRate = 1000;
constexpr int kHighestRate = 384000;

struct CloseFile {
    void operator()(SNDFILE* file) const { sf_close(file); }
};

bool isWav(int format) {
    switch (format & SF_FORMAT_TYPEMASK) {
        case SF_FORMAT_WAV:
        case SF_FORMAT_WAVEX:
        case SF_FORMAT_RF64:
            return true;
        default:
            return false;
    }
}

std::int16_t toInt16(float sample) {
    return static_cast<std::int16_t>(std::lrint(std::clamp(sample, -1.0F, 1.0F) * 32767.0F));
}

}  // namespace

std::optional<DecodedSound> decodeSound(const std::filesystem::path& path) {
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, CloseFile> file(sf_open(path.c_str(), SFM_READ, &info));
    // The game's sounds are WAV files: what else libsndfile reads (AIFF, FLAC, Ogg, MP3) under a
    // .WAV name is a mistake to leave silent, not a recording to guess at.
    if (!file || !isWav(info.format) || info.channels <= 0 || info.samplerate < kLowestRate ||
        info.samplerate > kHighestRate || info.frames <= 0 ||
        info.frames > kLongestSeconds * info.samplerate)
        return std::nullopt;

    DecodedSound sound;
    sound.sampleRate = info.samplerate;
    sound.channels = std::min(info.channels, 2);
    sound.samples.reserve(static_cast<std::size_t>(info.frames * sound.channels));
    // Floats whatever the file holds: libsndfile scales integers of every width to [-1, 1] and
    // leaves float data as it is, where its integer reads would scale float files by their peak.
    std::vector<float> block(static_cast<std::size_t>(kFramesPerRead * info.channels));
    sf_count_t got = 0;
    while ((got = sf_readf_float(file.get(), block.data(), kFramesPerRead)) > 0) {
        for (sf_count_t frame = 0; frame < got; ++frame) {
            const float* in = block.data() + frame * info.channels;
            for (int channel = 0; channel < sound.channels; ++channel)
                sound.samples.push_back(toInt16(in[channel]));
        }
    }
    if (sound.samples.empty()) return std::nullopt;
    return sound;
}

}  // namespace mirupot
