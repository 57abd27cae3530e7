#pragma once

#include <array>
#include <cstdint>

#include "match/game_mode.h"
#include "match/opponent_choice.h"

namespace mirupot {

// How the computer plays one match: the share of its problems it answers with no wrong digit,
// the median its think time before the first digit is drawn about, and the range of its gaps
// between digits.
struct Strength {
    int accuracyPercent = 0;
    std::int32_t thinkMedianMs = 0;
    std::int32_t gapFromMs = 0;
    std::int32_t gapToMs = 0;
    friend constexpr bool operator==(const Strength&, const Strength&) = default;
};

// A fixed strength: its accuracy and its pace between digits; its think time depends on the kind
// of match (MatchKind::think).
struct FixedLevel {
    Opponent level;
    int accuracyPercent;
    std::int32_t gapFromMs;
    std::int32_t gapToMs;
};

inline constexpr std::array kFixedLevels{
    FixedLevel{Opponent::Easy, 70, 500, 700},
    FixedLevel{Opponent::Normal, 82, 400, 600},
    FixedLevel{Opponent::Strong, 93, 350, 500},
};

// A think time is drawn within this share either side of its median.
inline constexpr int kThinkSpreadPercent = 30;
// After its buzzer the computer enters the right answer after a short pause.
inline constexpr std::int32_t kRetryFromMs = 1000;
inline constexpr std::int32_t kRetryToMs = 1500;

constexpr const FixedLevel& fixedLevel(Opponent level) {
    for (const FixedLevel& row : kFixedLevels) {
        if (row.level == level) return row;
    }
    return kFixedLevels[1];
}

constexpr std::int32_t thinkMedianOf(const MatchKind& kind, Opponent level) {
    switch (level) {
        case Opponent::Easy:
            return kind.think.easyMs;
        case Opponent::Strong:
            return kind.think.strongMs;
        case Opponent::Friend:
        case Opponent::Auto:
        case Opponent::Normal:
            break;
    }
    return kind.think.normalMs;
}

constexpr Strength fixedStrength(const MatchKind& kind, Opponent level) {
    const FixedLevel& row = fixedLevel(level);
    return {row.accuracyPercent, thinkMedianOf(kind, level), row.gapFromMs, row.gapToMs};
}

}  // namespace mirupot
