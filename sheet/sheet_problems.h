#pragma once

#include "match/game_mode.h"
#include "sheet/practice_sheet.h"
#include "sheet/sheet_canvas.h"

namespace mirupot {

// The problems of a side's page, from the canvas's corner; answered, as on the answers page, with
// every answer (and partial product) written in its place.
void drawSheetProblems(SheetCanvas& canvas, GameMode mode, const SheetPage& page, bool answered);

// The size of that drawing at scale 1, in millimetres.
inline constexpr double kSheetProblemsWidth = 180;
double sheetProblemsHeight(GameMode mode);

}  // namespace mirupot
