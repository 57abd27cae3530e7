#pragma once

#include <QSize>

namespace mirupot {

// The scale at which a board of that size at scale 1 fits the area, keeping its proportions:
// it fills the area one way and is centred the other. Free, not stepped, so that the board
// follows the window's frame while it is dragged.
double fittingScale(QSize area, QSize board);

// The scale every window starts at on a screen with that much room (its available geometry, in
// device-independent pixels): the largest step of 0.25, and at least 1, at which a whole game
// window takes at most 80 % of the room each way. The whole window counts: the client area and
// the menu bar, both scaled, and a title bar of a usual height, which does not scale.
double initialScale(QSize available);

// initialScale for the primary screen; 1 when there is none.
double initialScaleOnThisScreen();

// The menu bar's font and height follow the scale the windows start at, not later resizing, so
// that dragging the frame never makes the bar wrap or jump.
inline constexpr int kMenuBarPixels = 18;  // at scale 1, as measured with Fusion
inline constexpr int kTitleBarPixels = 32;

}  // namespace mirupot
