#pragma once

#include <span>

#include "platform/control.h"

namespace mirupot {

// What the steps all game windows share do to the controls of a mode's own problem area, so
// that they need not ask which mode they serve.
struct ProblemArea {
    std::span<const Control> signs{};    // hidden on load, shown by the reset look (SAISHO)
    std::span<const Control> rules{};    // shown by SAISHO after the signs
    std::span<const Control> labels{};   // emptied by SAISHO
    std::span<const Control> buttons{};  // beside the digit buttons: shown and hidden with them
    std::span<const Control> emptiedByWin{};  // emptied as the win display (HYOUJI) begins
    std::span<const Control> hiddenByWin{};   // hidden beside the winner's animal
};

}  // namespace mirupot
