#pragma once

#include <cstdint>

namespace mirupot {

// Who plays the bear: a second pupil at the same window, or the computer at a strength (おまかせ
// follows the pupil's own record from match to match).
enum class Opponent : std::uint8_t { Friend, Auto, Easy, Normal, Strong };

}  // namespace mirupot
