#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "match/game_mode.h"

namespace mirupot {

// What Text5 asks for, each with two blanks in front, by place, the ones first: first the highest
// place of an answer, then each next place as the one above it is right.
inline constexpr std::array<std::string_view, 5> kFirstPlacePrompts{
    "",  // no answer begins at the ones
    "  まず，十の くらいの かずを おしてね！",
    "  まず，百の くらいの かずを おしてね！",
    "  まず，千の くらいの かずを おしてね！",
    "  まず，万の くらいの かずを おしてね！",
};
inline constexpr std::array<std::string_view, 4> kNextPlacePrompts{
    "  一の くらいの かずを おしてね。",
    "  十の くらいの かずを おしてね。",
    "  百の くらいの かずを おしてね。",
    "  千の くらいの かずを おしてね。",
};
static_assert(kFirstPlacePrompts.size() >= kMostProductDigits &&
                  kNextPlacePrompts.size() + 1 >= kMostProductDigits,
              "a prompt for every place a kind's products have");

// The prompt for the highest place of a product of that many digits (2 and more).
constexpr std::string_view firstPrompt(int productDigits) {
    return kFirstPlacePrompts[static_cast<std::size_t>(productDigits < 2 ? 1 : productDigits - 1)];
}
// The prompt once place p (1 and more) is right: the place below it.
constexpr std::string_view nextPrompt(int place) {
    return kNextPlacePrompts[static_cast<std::size_t>(place - 1)];
}

}  // namespace mirupot
