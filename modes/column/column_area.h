#pragma once

#include <vector>

#include "match/game_mode.h"
#include "match/problem_area.h"
#include "platform/control.h"

namespace mirupot {

// The controls of a column window's written multiplication, as its layout holds them, in the
// orders the steps of a match set them. Places count from the ones.
struct ColumnArea {
    std::vector<Control> multiplicand;              // every place the layout has, ones first
    std::vector<Control> answer;                    // likewise
    std::vector<Control> multiplier;                // the kind's places, highest first
    std::vector<std::vector<Control>> partialRows;  // one row per multiplier digit, ones first
    // What the steps all game windows share do to them.
    std::vector<Control> signs;
    std::vector<Control> rules;
    std::vector<Control> resetLabels;  // emptied by the reset look
    std::vector<Control> emptiedByWin;
    std::vector<Control> hiddenByWin;
    // Emptied by a right answer and by a wrong digit; emptied before each problem is shown.
    std::vector<Control> answeredLabels;
    std::vector<Control> wrongDigitLabels;
    std::vector<Control> problemLabels;

    ProblemArea shared() const;
};

// Found in the window's layout the first time it is asked for; the same for the program's life.
const ColumnArea& columnAreaOf(GameMode mode);

}  // namespace mirupot
