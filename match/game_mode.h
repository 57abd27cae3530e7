#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/control.h"

namespace mirupot {

enum class GameMode : std::uint8_t { TimesTable, TwoByOne, TwoThreeByOne, TwoByTwo };

// Every mode, in the order of the enum: a mode's index here is its value.
inline constexpr std::array kGameModes{GameMode::TimesTable, GameMode::TwoByOne,
                                       GameMode::TwoThreeByOne, GameMode::TwoByTwo};

static_assert(kWindowCount == 1 + kGameModes.size(), "the menu window and one window per mode");

constexpr WindowId windowOf(GameMode mode) {
    switch (mode) {
        case GameMode::TimesTable:
            return WindowId::Form7;
        case GameMode::TwoByOne:
            return WindowId::Form5;
        case GameMode::TwoThreeByOne:
            return WindowId::Form2;
        case GameMode::TwoByTwo:
            return WindowId::Form4;
    }
    return WindowId::Form1;
}

}  // namespace mirupot
