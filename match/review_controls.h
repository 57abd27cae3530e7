#pragma once

#include "match/match_state.h"
#include "platform/control.h"

namespace mirupot {

// The look back over a match that every game window opens from its menu: one panel over the
// board, with a list of the missed problems under each side's animal.

inline constexpr Control kReviewPanel = Panel(1);     // Panel1
inline constexpr Control kReviewTitle = Label(49);    // Label49: "ふりかえり"
inline constexpr Control kReviewRabbit = Image(11);   // Image11, above the Left list
inline constexpr Control kReviewBear = Image(12);     // Image12, above the Right list
inline constexpr Control kReviewClose = Command(15);  // Command15: "とじる"
inline constexpr Control kReviewPrint = Command(16);  // Command16: "プリント", the practice sheet

// List1 for Left, List2 for Right.
constexpr Control reviewList(Side side) {
    return List(side == Side::Left ? 1 : 2);
}

}  // namespace mirupot
