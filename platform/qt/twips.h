#pragma once

#include <QPoint>
#include <QRect>

namespace mirupot {

// Every place, size, font size and picture size on screen is converted here, so that scaling the
// board with its window means changing the scale and nothing else.
inline constexpr int kTwipsPerPixel = 15;

// Twips to pixels at the given board scale (1: 15 twips a pixel, 96 dots per inch).
int toPixels(int twips, double scale);

// Converted by its edges, so that controls sharing an edge in twips share it in pixels too.
QRect toPixelRect(int left, int top, int width, int height, double scale);
QPoint toPixelPoint(int x, int y, double scale);

// The pixels a figure or a Line control covers between two corners in twips, both corners
// included: each corner stands for the whole pixel of the unscaled board it falls in, so a
// one-pixel rule or border grows with the board and figures that share an edge still share it.
QRect toPixelSpan(int x1, int y1, int x2, int y2, double scale);

// How thick a one-pixel rule, border or outline of the unscaled board is drawn.
int lineWidth(double scale);

// A font size in points to its pixel size at 96 dots per inch on a board of that scale. Fonts are
// sized in pixels so that the letters keep to the board whatever dpi the screen reports.
int fontPixels(double points, double scale);

}  // namespace mirupot
