// The committed artwork and sounds: the program opens them by fixed names, so a renamed,
// re-encoded or silent file would only show up as a missing picture or a mute answer.

#include <gtest/gtest.h>

#include <cctype>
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
constexpr int kWordMs = 850;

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
