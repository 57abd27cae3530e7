/*
 * Finds a sound's file name by using its enum value as an index into a constant table; std::visit
 * chooses the table by the type the variant holds.
 */
#include "platform/sound.h"

#include <array>
#include <cstddef>

namespace mirupot {

namespace {

// In the order of the enums.
constexpr std::array<std::string_view, kCueCount> kCueFiles{"CLKANS.WAV", "BUU.WAV"};
// The position is the link to the enum: Word::Ninin is 12 and so finds "WAV22.WAV". A word
// inserted in the enum needs its file at the same place here.
constexpr std::array<std::string_view, kWordCount> kWordFiles{
    "WAV1.WAV",   "WAV2.WAV",   "WAV3.WAV",  "WAV4.WAV",  "WAV5.WAV",  "WAV6.WAV",   "WAV7.WAV",
    "WAV8.WAV",   "WAV9.WAV",   "WAV1a.WAV", "WAV8a.WAV", "WAV8B.WAV", "WAV22.WAV",  "WAV33.WAV",
    "WAV36.WAV",  "WAV38.WAV",  "WAV69.WAV", "WAV88.WAV", "WAV10.WAV", "WAV20.WAV",  "WAV30.WAV",
    "WAV40.WAV",  "WAV50.WAV",  "WAV60.WAV", "WAV70.WAV", "WAV80.WAV", "WAV10A.WAV", "WAV20A.WAV",
    "WAV30A.WAV", "WAV40A.WAV", "ga.WAV",
};

struct FileOf {
    std::string_view operator()(Cue cue) const { return kCueFiles[static_cast<std::size_t>(cue)]; }
    std::string_view operator()(Word word) const {
        return kWordFiles[static_cast<std::size_t>(word)];
    }
};

}  // namespace

std::string_view wavFileOf(Sound sound) {
    return std::visit(FileOf{}, sound);
}

}  // namespace mirupot
