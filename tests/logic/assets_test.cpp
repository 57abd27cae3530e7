// The committed artwork and sounds: the program opens them by fixed names, so a renamed,
// re-encoded or silent file would only show up as a missing picture or a mute answer.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "logic/wav_info.h"
#include "platform/sound.h"

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = fs::path(MIRUPOT_SOURCE_DIR) / "assets";

// Names as they sit on disk. exists() would accept a wrong case on a case-insensitive file
// system, and the program opens these names verbatim.
std::set<std::string> namesIn(const fs::path& dir) {
    std::set<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec))
        names.insert(entry.path().filename().string());
    return names;
}

// gtest names allow only letters, digits and '_'; the case is kept so WAV8a and WAV8B stay apart.
std::string testName(std::string_view fileName) {
    std::string id;
    for (const char c : fileName) id += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return id;
}

struct SoundCase {
    std::string name;
    int maxMs;
};

void PrintTo(const SoundCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr int kChimeMs = 400;
constexpr int kBuzzerMs = 600;
constexpr int kWordMs = 800;

// Every cue and word the game can ask for, by the file today's voice plays.
std::vector<SoundCase> everySound() {
    std::vector<SoundCase> sounds{
        {std::string(mirupot::wavFileOf(mirupot::Cue::Chime)), kChimeMs},
        {std::string(mirupot::wavFileOf(mirupot::Cue::Buzzer)), kBuzzerMs},
    };
    for (int w = 0; w < mirupot::kWordCount; ++w)
        sounds.push_back({std::string(mirupot::wavFileOf(static_cast<mirupot::Word>(w))), kWordMs});
    return sounds;
}

class SoundFile : public ::testing::TestWithParam<SoundCase> {};

TEST_P(SoundFile, IsPresentUnderItsExactName) {
    EXPECT_EQ(namesIn(kAssets / "sounds").count(GetParam().name), 1u);
}

TEST_P(SoundFile, IsAudibleMono16BitPcmWithinItsLength) {
    const auto info = mirupot::readWavInfo(kAssets / "sounds" / GetParam().name);
    ASSERT_TRUE(info.has_value()) << "not a readable RIFF/WAVE file";
    EXPECT_EQ(info->formatTag, 1);
    EXPECT_EQ(info->channels, 1);
    EXPECT_EQ(info->bitsPerSample, 16);
    EXPECT_EQ(info->sampleRate, 22050);
    EXPECT_GT(info->dataBytes, 0u);
    EXPECT_GT(info->peak, 8000) << "too quiet or silent";
    EXPECT_LE(info->durationMs(), GetParam().maxMs);
}

INSTANTIATE_TEST_SUITE_P(Assets, SoundFile, ::testing::ValuesIn(everySound()),
                         [](const auto& p) { return testName(p.param.name); });

// The samples of a 16-bit PCM file's data chunk; empty for anything else.
std::vector<std::int16_t> samplesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    const auto u32 = [&](std::size_t at) {
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        return {};
    for (std::size_t at = 12; at + 8 <= bytes.size(); at += 8 + u32(at + 4) + (u32(at + 4) & 1)) {
        if (u32(at + 4) > bytes.size()) break;  // a broken header; also keeps `at` from wrapping
        if (bytes.compare(at, 4, "data") != 0) continue;
        const std::size_t size = std::min<std::size_t>(u32(at + 4), bytes.size() - at - 8);
        std::vector<std::int16_t> samples(size / 2);
        if (!samples.empty())
            std::memcpy(samples.data(), bytes.data() + at + 8, samples.size() * 2);
        return samples;
    }
    return {};
}

double rmsDb(const std::vector<std::int16_t>& samples) {
    double sum = 0;
    for (const auto s : samples) sum += static_cast<double>(s) * s;
    return 10 * std::log10(sum / std::max<std::size_t>(samples.size(), 1) / (32768.0 * 32768.0));
}

std::vector<std::int16_t> soundOf(const std::string& name) {
    return samplesOf(kAssets / "sounds" / name);
}

// The file of every word of the chant.
std::vector<std::string> wordFiles() {
    std::vector<std::string> files;
    for (int w = 0; w < mirupot::kWordCount; ++w)
        files.emplace_back(mirupot::wavFileOf(static_cast<mirupot::Word>(w)));
    return files;
}
const std::vector<std::string> kWords = wordFiles();

// One word of the chant louder or softer than the next stands out as the pupil listens.
TEST(SpokenWords, AllSoundEquallyLoud) {
    double loudest = -200, softest = 0;
    std::string loudestName, softestName;
    for (const std::string& name : kWords) {
        const auto samples = soundOf(name);
        ASSERT_FALSE(samples.empty()) << name;
        const double level = rmsDb(samples);
        if (level > loudest) loudest = level, loudestName = name;
        if (level < softest) softest = level, softestName = name;
    }
    EXPECT_LE(loudest - softest, 1.0)
        << loudestName << " at " << loudest << " dBFS RMS, " << softestName << " at " << softest;
}

// The cues stand a few decibels above the chant: much louder would startle, much softer would
// be lost under the words.
TEST(SpokenWords, TheChimeAndBuzzerStandAboveTheWords) {
    double sum = 0;
    for (const std::string& name : kWords) sum += rmsDb(soundOf(name));
    const double words = sum / static_cast<double>(kWords.size());
    const struct {
        const char* name;
        double aboveWordsDb;
    } cues[] = {{"CLKANS.WAV", 3.2}, {"BUU.WAV", 6.4}};
    for (const auto& cue : cues)
        EXPECT_NEAR(rmsDb(soundOf(cue.name)) - words, cue.aboveWordsDb, 1.0) << cue.name;
}

// The player chains the words with no pause of its own ("しじゅう" + "く"): silence left at
// either end of a file would be heard as a gap in the middle of the number.
TEST(SpokenWords, SoundFromTheirFirstToTheirLastMillisecondsWithoutSilence) {
    constexpr int kSilent = 164;  // -46 dBFS
    constexpr int kRate = 22050;
    for (const std::string& name : kWords) {
        const auto samples = soundOf(name);
        const auto loud = [](std::int16_t s) { return std::abs(int{s}) > kSilent; };
        const auto first = std::find_if(samples.begin(), samples.end(), loud);
        const auto last = std::find_if(samples.rbegin(), samples.rend(), loud);
        ASSERT_NE(first, samples.end()) << name << " is silent";
        EXPECT_LE((first - samples.begin()) * 1000 / kRate, 5) << name << ": silence before";
        EXPECT_LE((last - samples.rbegin()) * 1000 / kRate, 15) << name << ": silence after";
    }
}

// The quick forms run on into the ones digit (しじゅう|く for 49), so they are the shorter take.
TEST(SpokenWords, QuickTensAreShorterThanThePlainOnes) {
    const struct {
        const char* quick;
        const char* plain;
    } pairs[] = {{"WAV10A.WAV", "WAV10.WAV"},
                 {"WAV20A.WAV", "WAV20.WAV"},
                 {"WAV30A.WAV", "WAV30.WAV"},
                 {"WAV40A.WAV", "WAV40.WAV"}};
    for (const auto& pair : pairs)
        EXPECT_LT(soundOf(pair.quick).size(), soundOf(pair.plain).size()) << pair.quick;
}

struct PictureCase {
    const char* name;
    int width;
    int height;
};

void PrintTo(const PictureCase& c, std::ostream* os) {
    *os << c.name;
}

const PictureCase kPictures[] = {
    {"smiling_face.svg", 32, 32}, {"laughing_face.svg", 32, 32},
    {"plain_face.svg", 32, 32},   {"arrow_left.svg", 32, 32},
    {"arrow_right.svg", 32, 32},  {"multiplication_sign.svg", 32, 32},
    {"equals_sign.svg", 32, 32},  {"red_circle_mark.svg", 32, 32},
    {"rabbit.svg", 71, 78},       {"bear.svg", 64, 62},
    {"mirupot.svg", 48, 48},
};

class PictureFile : public ::testing::TestWithParam<PictureCase> {};

TEST_P(PictureFile, IsPresentWithItsPixelSize) {
    const auto& c = GetParam();
    ASSERT_EQ(namesIn(kAssets / "pictures").count(c.name), 1u);

    std::ifstream in(kAssets / "pictures" / c.name, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    const auto open = text.find("<svg");
    ASSERT_NE(open, std::string::npos);
    const auto close = text.find('>', open);
    ASSERT_NE(close, std::string::npos);
    ASSERT_NE(text.find("</svg>"), std::string::npos);
    const std::string tag = text.substr(open, close - open);

    // The renderer's default size comes from these, and the layout is built around it.
    std::ostringstream w, h, box;
    w << "width=\"" << c.width << '"';
    h << "height=\"" << c.height << '"';
    box << "viewBox=\"0 0 " << c.width << ' ' << c.height << '"';
    EXPECT_NE(tag.find(w.str()), std::string::npos) << tag;
    EXPECT_NE(tag.find(h.str()), std::string::npos) << tag;
    EXPECT_NE(tag.find(box.str()), std::string::npos) << tag;
}

INSTANTIATE_TEST_SUITE_P(Assets, PictureFile, ::testing::ValuesIn(kPictures),
                         [](const auto& p) { return testName(p.param.name); });

}  // namespace
