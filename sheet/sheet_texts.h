#pragma once

#include <string>
#include <string_view>

#include "match/game_mode.h"
#include "match/match_state.h"

namespace mirupot {

inline constexpr std::string_view kSheetTitle = "かけ算 ふりかえり プリント";
// Room to write the month and the day in.
inline constexpr std::string_view kSheetDate = "　　がつ　　にち";
inline constexpr std::string_view kSheetName = "なまえ";
inline constexpr std::string_view kSheetAllCorrect = "ぜんぶ せいかい！ れんしゅう もんだい";
inline constexpr std::string_view kSheetAnswers = "こたえ";

constexpr std::string_view sideName(Side side) {
    return side == Side::Left ? "うさぎ" : "くま";
}

// The kind of match as its button on the menu names it, without the blanks that place it there.
std::string kindCaption(GameMode mode);
// Digits as the sheet writes them: full width, "５６".
std::string wideNumber(int value);
// The number of a problem on its page, from 1 to 20: "①" to "⑳".
std::string circledNumber(int number);

}  // namespace mirupot
