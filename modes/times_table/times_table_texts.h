/*
 * Holds the times-table prompts; a two-digit product uses the last two in turn, tens before ones.
 */
#pragma once

#include <string_view>

namespace mirupot {

inline constexpr std::string_view kCountTheTiles = "  タイルを かぞえましょう！";
inline constexpr std::string_view kPressTheAnswer = "      答えを おしてね。";
inline constexpr std::string_view kPressTheTensFirst = "  まず，十の くらいの かずを おしてね！";
inline constexpr std::string_view kPressTheOnes = "  一の くらいの かずを おしてね。";

}  // namespace mirupot
