#pragma once

#include <cstdint>
#include <string_view>
#include <variant>

namespace mirupot {

// The signals every game window gives.
enum class Cue : std::uint8_t {
    Chime,   // a new problem, a right answer, a start
    Buzzer,  // a wrong digit
};

// The words the times tables are chanted with, by their reading.
enum class Word : std::uint8_t {
    Ichi,  // the numbers 1 to 9, in order
    Ni,
    San,
    Shi,
    Go,
    Roku,
    Shichi,
    Hachi,
    Ku,
    In,        // 1 as the multiplicand ("いんいちが いち")
    Ha,        // 8 as the multiplier after 4, 5, 6, 7 and 9 ("しは さんじゅうに")
    Hat,       // 8 before 9 ("はっく しちじゅうに")
    Ninin,     // whole problems whose factors run together: 2 × 2
    Sazan,     // 3 × 3
    Saburoku,  // 3 × 6
    Sanpa,     // 3 × 8
    Rokku,     // 6 × 9
    Happa,     // 8 × 8
    Juu,       // the round tens 10 to 80, in order
    Nijuu,
    Sanjuu,
    Shijuu,
    Gojuu,
    Rokujuu,
    Shichijuu,
    Hachijuu,
    JuuLeadIn,  // the tens said quickly before a ones word: 16 and 18 ("じゅうろく")
    NijuuLeadIn,
    SanjuuLeadIn,
    ShijuuLeadIn,
    Ga,  // after a problem whose product has one digit ("ににんが し")
};

inline constexpr int kCueCount = static_cast<int>(Cue::Buzzer) + 1;
inline constexpr int kWordCount = static_cast<int>(Word::Ga) + 1;

// What the game asks the player to sound.
using Sound = std::variant<Cue, Word>;

// The number word of n, 1 to 9.
constexpr Word numberWord(int n) {
    return static_cast<Word>(static_cast<int>(Word::Ichi) + n - 1);
}
// The round tens word of 10 × tens, tens 1 to 8.
constexpr Word roundTensWord(int tens) {
    return static_cast<Word>(static_cast<int>(Word::Juu) + tens - 1);
}

// Today's voice: the WAV file that holds the sound ("CLKANS.WAV", "WAV22.WAV").
std::string_view wavFileOf(Sound sound);

}  // namespace mirupot
