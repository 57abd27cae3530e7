#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "match/match_state.h"
#include "modes/column/column_controls.h"
#include "modes/column/column_prompts.h"
#include "platform/control.h"

namespace mirupot {

// One place of the answer row, and what the entry does there.
struct AnswerPlace {
    Control label;
    // The digit the place expects and where its value is kept; the ones place has neither, it is
    // judged through the whole answer.
    std::int16_t MatchState::*expected;
    std::int16_t MatchState::*entered;
    int value;
    std::string_view nextPrompt;
};

inline constexpr std::array<AnswerPlace, 4> kAnswerPlaces{{
    {kAnswerThousands, &MatchState::thousandsDigit, &MatchState::enteredThousands, 1000,
     kNextHundreds},
    {kAnswerHundreds, &MatchState::hundredsDigit, &MatchState::enteredHundreds, 100, kNextTens},
    {kAnswerTens, &MatchState::tensDigit, &MatchState::enteredTens, 10, kNextOnes},
    {kAnswerOnes, nullptr, nullptr, 1, {}},
}};

// The places of a product with that many digits (2 to 4), highest first.
constexpr std::span<const AnswerPlace> answerPlaces(int productDigits) {
    return std::span<const AnswerPlace>(kAnswerPlaces)
        .last(static_cast<std::size_t>(productDigits));
}

// In the order a wrong digit empties them.
inline constexpr std::array<Control, 4> kAnswerRow{kAnswerTens, kAnswerOnes, kAnswerThousands,
                                                   kAnswerHundreds};

}  // namespace mirupot
