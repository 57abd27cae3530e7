#pragma once

#include <string_view>

namespace mirupot {

// The cues every game window plays; the spoken words of the times tables live with that mode.
inline constexpr std::string_view kChime = "CLKANS.WAV";
inline constexpr std::string_view kBuzzer = "BUU.WAV";

}  // namespace mirupot
