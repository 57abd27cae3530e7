#pragma once

#include <string_view>

namespace mirupot {

// What Text5 asks for, each with two blanks in front.
inline constexpr std::string_view kFirstThousands = "  まず，千の くらいの かずを おしてね！";
inline constexpr std::string_view kFirstHundreds = "  まず，百の くらいの かずを おしてね！";
inline constexpr std::string_view kFirstTens = "  まず，十の くらいの かずを おしてね！";
inline constexpr std::string_view kNextHundreds = "  百の くらいの かずを おしてね。";
inline constexpr std::string_view kNextTens = "  十の くらいの かずを おしてね。";
inline constexpr std::string_view kNextOnes = "  一の くらいの かずを おしてね。";

// The prompt for the highest place of a product of that many digits.
constexpr std::string_view firstPrompt(int productDigits) {
    switch (productDigits) {
        case 4:
            return kFirstThousands;
        case 3:
            return kFirstHundreds;
        default:
            return kFirstTens;
    }
}

}  // namespace mirupot
