#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace mirupot {

// Who plays the bear: a second pupil at the same window, or the computer at a strength (おまかせ
// follows the pupil's own record from match to match).
enum class Opponent : std::uint8_t { Friend, Auto, Easy, Normal, Strong };

// Every opponent, in the order of the enum, and the words that name it to a teacher or a pupil.
inline constexpr std::array kOpponents{Opponent::Friend, Opponent::Auto, Opponent::Easy,
                                       Opponent::Normal, Opponent::Strong};
constexpr std::string_view opponentCaption(Opponent opponent) {
    switch (opponent) {
        case Opponent::Friend:
            return "ともだち と";
        case Opponent::Auto:
            return "コンピューター（おまかせ）";
        case Opponent::Easy:
            return "コンピューター（やさしい）";
        case Opponent::Normal:
            return "コンピューター（ふつう）";
        case Opponent::Strong:
            return "コンピューター（つよい）";
    }
    return {};
}

}  // namespace mirupot
