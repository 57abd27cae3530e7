// A teacher's recording decodes to the samples it holds, whatever sample format, header kind,
// rate and channel count the recorder chose; what is no playable WAV decodes to nothing. The
// files are written byte by byte here, so the expected samples do not come from the decoder's
// own library.

#include "platform/qt/decoded_sound.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace mirupot {
namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<unsigned char>;

// Low byte first, as RIFF wants it, whatever the machine's own order: 0x1234 becomes 34 12. Bits
// above the sixteenth are dropped.
void put16(Bytes& out, unsigned value) {
    out.push_back(value & 0xFF);
    out.push_back((value >> 8) & 0xFF);
}

// The low half goes first, so 44100 (0xAC44) becomes 44 AC 00 00.
void put32(Bytes& out, std::uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

// Writes exactly four characters and no terminator, so text must hold at least four, as chunk
// names do.
void putText(Bytes& out, const char* text) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(text[i]));
}

enum class Header { Plain, Extensible };

// The order of the fields matters, since the tests fill them by position; header comes last so
// that it can be left out.
struct Layout {
    int tag;  // 1 PCM, 3 IEEE float
    int channels;
    int rate;
    int bits;
    Header header = Header::Plain;
};

// A RIFF/WAVE file; claimedDataBytes 0: the data's own size.
Bytes wav(const Layout& layout, const Bytes& data, std::uint32_t claimedDataBytes = 0) {
    // Bytes in one frame, that is one sample for every channel: 24-bit stereo gives 2 * 24 / 8 =
    // 6.
    const int blockAlign = layout.channels * layout.bits / 8;
    const bool extensible = layout.header == Header::Extensible;
    const std::uint32_t dataBytes =
        claimedDataBytes != 0 ? claimedDataBytes : static_cast<std::uint32_t>(data.size());
    Bytes out;
    out.reserve(80 + data.size());  // and no false -Wstringop-overflow from GCC 12
    putText(out, "RIFF");
    // Counts what follows this field: 4 for WAVE, 8 + 16 for the fmt chunk and 8 for the data
    // chunk's header make 36. The extensible fmt chunk is 24 bytes longer, which gives 60.
    put32(out, (extensible ? 60 : 36) + dataBytes);
    putText(out, "WAVE");
    putText(out, "fmt ");
    put32(out, extensible ? 40 : 16);
    // 0xFFFE tells the reader to look for the real tag in the sub-format further down.
    put16(out, extensible ? 0xFFFE : layout.tag);
    put16(out, layout.channels);
    put32(out, layout.rate);
    put32(out, layout.rate * blockAlign);
    put16(out, blockAlign);
    put16(out, layout.bits);
    if (extensible) {
        // Size of the extension after this field: 2 for the valid bits, 4 for the speakers and 16
        // for the GUID. With the field itself that is the 24 bytes by which 40 exceeds 16.
        put16(out, 22);
        put16(out, layout.bits);                       // valid bits
        // Mono sits at front centre; other counts name front left and front right.
        put32(out, layout.channels == 1 ? 0x4 : 0x3);  // speaker positions
        put16(out, layout.tag);                        // the sub-format GUID's first part
        // The GUID's other fourteen bytes are the same for PCM and float; only the tag before them
        // differs.
        for (const int byte :
             {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71})
            out.push_back(static_cast<unsigned char>(byte));
    }
    putText(out, "data");
    put32(out, dataBytes);
    for (const unsigned char byte : data) out.push_back(byte);
    return out;
}

// Interleaved samples, each a fraction of full scale, in the layout's encoding.
Bytes samples(const Layout& layout, const std::vector<double>& values) {
    Bytes out;
    // Four bytes is the widest sample used here, so the buffer never has to grow.
    out.reserve(values.size() * 4);
    for (const double value : values) {
        if (layout.tag == 3) {
            // The float's bits are copied and written low byte first. Nothing is limited to full
            // scale, which the clipping test needs for its 1.5 and -2.0.
            const float f = static_cast<float>(value);
            std::uint32_t bits = 0;
            static_assert(sizeof bits == sizeof f);
            std::memcpy(&bits, &f, sizeof f);
            put32(out, bits);
            continue;
        }
        const int width = layout.bits / 8;
        if (width == 1) {
            // 8-bit WAV samples are unsigned with silence at 128: 0.25 becomes 160 and -0.5
            // becomes 64. The value must stay below 1, as 1.0 would give 256 and wrap to 0.
            out.push_back(static_cast<unsigned char>(128 + static_cast<int>(value * 128)));
            continue;
        }
        // Full scale is 2^(bits - 1), so 0.25 gives 8192 in 16 bits and 2097152 in 24. 1LL keeps
        // the shift by 31 for 32-bit samples within range.
        const auto scaled =
            static_cast<std::int64_t>(value * static_cast<double>(1LL << (layout.bits - 1)));
        // Unsigned, so that the shifts pick bytes out of the two's complement pattern: -16384 in
        // 16 bits is 0xC000, written as 00 C0.
        const auto word = static_cast<std::uint64_t>(scaled);
        for (int byte = 0; byte < width; ++byte) out.push_back((word >> (8 * byte)) & 0xFF);
    }
    return out;
}

class DecodedSoundTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // directory.
        scratch_ = fs::temp_directory_path() / ("mirupot-decode-" + std::to_string(::getpid()));
        fs::create_directories(scratch_);
    }
    void TearDown() override { fs::remove_all(scratch_); }

    // The stream is a temporary that closes at the end of its statement, so the file is complete
    // when the path is returned. A second write under the same name replaces the first.
    fs::path write(const std::string& name, const Bytes& bytes) {
        const fs::path path = scratch_ / name;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    fs::path scratch_;
};

// +1/4, -1/2 and 0 of full scale in every channel but the second, which holds their negatives.
constexpr std::array kLevels{0.25, -0.5, 0.0};
// The same levels times 32768, the full scale of 16 bits.
constexpr std::array kExpected{8192, -16384, 0};

// Sends the same three levels through every layout and expects the same 16-bit values back, with
// rate and channel count unchanged.
TEST_F(DecodedSoundTest, EveryRecorderFormatGivesItsSamplesAsSixteenBit) {
    struct Case {
        const char* what;
        Layout layout;
    };
    const std::array cases{
        Case{"8-bit unsigned, 8 kHz, mono", {1, 1, 8000, 8}},
        Case{"16-bit, 22.05 kHz, mono", {1, 1, 22050, 16}},
        Case{"16-bit, 44.1 kHz, stereo", {1, 2, 44100, 16}},
        Case{"16-bit, 48 kHz, stereo, extensible", {1, 2, 48000, 16, Header::Extensible}},
        Case{"24-bit, 48 kHz, mono", {1, 1, 48000, 24}},
        Case{"24-bit, 48 kHz, stereo, extensible", {1, 2, 48000, 24, Header::Extensible}},
        Case{"32-bit integer, 44.1 kHz, stereo", {1, 2, 44100, 32}},
        Case{"32-bit float, 44.1 kHz, stereo", {3, 2, 44100, 32}},
        Case{"32-bit float, 48 kHz, mono, extensible", {3, 1, 48000, 32, Header::Extensible}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Interleaved frame by frame: stereo becomes 0.25, -0.25, -0.5, 0.5, 0, 0. The opposite
        // signs would show up swapped or merged channels.
        std::vector<double> values;
        for (const double level : kLevels)
            for (int channel = 0; channel < c.layout.channels; ++channel)
                values.push_back(channel == 1 ? -level : level);
        const auto sound = decodeSound(write("case.wav", wav(c.layout, samples(c.layout, values))));
        ASSERT_TRUE(sound.has_value());
        EXPECT_EQ(sound->sampleRate, c.layout.rate);
        EXPECT_EQ(sound->channels, c.layout.channels);
        // Frames, not samples: stereo holds six samples in its three frames.
        ASSERT_EQ(sound->frames(), 3);
        for (std::size_t frame = 0; frame < kLevels.size(); ++frame) {
            for (int channel = 0; channel < c.layout.channels; ++channel) {
                const int expected = channel == 1 ? -kExpected[frame] : kExpected[frame];
                // Off by one is allowed, since converting between formats may round either way.
                EXPECT_NEAR(sound->samples[frame * c.layout.channels + channel], expected, 1)
                    << "frame " << frame << ", channel " << channel;
            }
        }
    }
}

// Wrapped into 16 bits, 1.5 of full scale (49152) would turn into -16384, a loud crack. At the
// negative end both -32767 and -32768 count as clipped.
TEST_F(DecodedSoundTest, FloatBeyondFullScaleIsClippedNotWrapped) {
    const Layout layout{3, 1, 44100, 32};
    const auto sound = decodeSound(write("loud.wav", wav(layout, samples(layout, {1.5, -2.0}))));
    ASSERT_TRUE(sound.has_value());
    ASSERT_EQ(sound->frames(), 2);
    EXPECT_EQ(sound->samples[0], 32767);
    EXPECT_LE(sound->samples[1], -32767);
}

// One frame of four channels must leave one frame of two. The first two values come back as they
// were, so the others are dropped and not mixed in.
TEST_F(DecodedSoundTest, MoreThanTwoChannelsKeepTheFirstTwo) {
    const Layout layout{1, 4, 48000, 16, Header::Extensible};
    const auto sound =
        decodeSound(write("four.wav", wav(layout, samples(layout, {0.25, -0.5, 0.125, 0.5}))));
    ASSERT_TRUE(sound.has_value());
    EXPECT_EQ(sound->channels, 2);
    ASSERT_EQ(sound->samples.size(), 2U);
    EXPECT_NEAR(sound->samples[0], 8192, 1);
    EXPECT_NEAR(sound->samples[1], -16384, 1);
}

TEST_F(DecodedSoundTest, TheLengthComesFromTheSamplesNotFromTheHeader) {
    // 0.1 s of samples under a data chunk that claims an hour, as a recorder that was cut off
    // leaves it.
    const Layout layout{1, 1, 44100, 16};
    // 4410 frames at 44100 a second make the 100 ms expected below; the claimed size is an hour of
    // two-byte samples.
    const std::vector<double> tenthOfASecond(4410, 0.25);
    const auto sound = decodeSound(
        write("cut.wav", wav(layout, samples(layout, tenthOfASecond), 44100 * 2 * 3600)));
    ASSERT_TRUE(sound.has_value());
    EXPECT_EQ(sound->frames(), 4410);
    EXPECT_EQ(sound->durationMs(), 100);
}

// Each case must give an empty result, whether the file is absent, is no WAV, holds no samples, or
// has a rate or length outside what is accepted.
TEST_F(DecodedSoundTest, WhatHoldsNoPlayableWavDecodesToNothing) {
    const Layout pcm{1, 1, 44100, 16};
    Bytes garbage;
    garbage.reserve(4012);
    putText(garbage, "RIFF");
    // The size is true (WAVE plus 4000 bytes), so only the content behind it can be the reason for
    // refusal. The filling is computed and thus the same in each run.
    put32(garbage, 4 + 4000);
    putText(garbage, "WAVE");
    for (int i = 0; i < 4000; ++i) garbage.push_back(static_cast<unsigned char>((i * 7919) >> 3));
    const std::string text = "not a sound";
    // 0.1 s of 8 kHz 8-bit silence as AIFF, which libsndfile reads as well.
    Bytes aiff;
    aiff.reserve(880);
    // AIFF stores the high byte first, so put32 cannot serve here.
    const auto putBig32 = [&aiff](std::uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8) aiff.push_back((value >> shift) & 0xFF);
    };
    putText(aiff, "FORM");
    // AIFF's name takes 4 bytes, the COMM chunk 8 + 18, the SSND chunk's header with its two
    // numbers 16, and the samples 800.
    putBig32(4 + 26 + 16 + 800);
    putText(aiff, "AIFF");
    putText(aiff, "COMM");
    putBig32(18);
    for (const int byte : {0, 1, 0, 0, 3, 32, 0, 8,                    // mono, 800 frames, 8-bit
                           0x40, 0x0B, 0xFA, 0x00, 0, 0, 0, 0, 0, 0})  // 8000 Hz, 80-bit float
        aiff.push_back(static_cast<unsigned char>(byte));
    putText(aiff, "SSND");
    putBig32(8 + 800);
    putBig32(0);
    putBig32(0);
    // 8-bit AIFF samples are signed, so silence is 0 here and not 0x80 as in the WAV below.
    for (int i = 0; i < 800; ++i) aiff.push_back(0);

    struct Case {
        const char* what;
        fs::path path;
    };
    // The files are written while this array is built, so they all exist before the first decode,
    // except the one meant to be missing. The last case holds 31 s, one second over the limit.
    const std::array cases{
        Case{"missing file", scratch_ / "NOSUCH.WAV"},
        Case{"text", write("text.wav", Bytes(text.begin(), text.end()))},
        Case{"garbage after a RIFF header", write("garbage.wav", garbage)},
        Case{"an AIFF file", write("aiff.wav", aiff)},
        Case{"a header claiming an hour, no samples",
             write("hour.wav", wav(pcm, {}, 44100 * 2 * 3600))},
        Case{"an empty data chunk", write("empty.wav", wav(pcm, {}))},
        Case{"a sample rate no sound server plays",
             write("slow.wav", wav({1, 1, 100, 16}, samples(pcm, {0.25})))},
        Case{"longer than 30 s", write("long.wav", wav({1, 1, 8000, 8}, Bytes(8000 * 31, 0x80)))},
    };
    for (const auto& c : cases) EXPECT_FALSE(decodeSound(c.path).has_value()) << c.what;
}

}  // namespace
}  // namespace mirupot
