/*
 * Turns twips and points into whole pixels, rounding to the nearest; rectangles and spans round
 * their edges and subtract.
 */
#include "platform/qt/twips.h"

#include <algorithm>
#include <cmath>

namespace mirupot {

int toPixels(int twips, double scale) {
    return static_cast<int>(std::lround(twips * scale / kTwipsPerPixel));
}

// At scale 1, left 7 and width 20 give edges 0 and 2, so width 2, though 20 alone rounds to 1.
QRect toPixelRect(int left, int top, int width, int height, double scale) {
    const int x = toPixels(left, scale);
    const int y = toPixels(top, scale);
    return {x, y, toPixels(left + width, scale) - x, toPixels(top + height, scale) - y};
}

QPoint toPixelPoint(int x, int y, double scale) {
    return {toPixels(x, scale), toPixels(y, scale)};
}

// Corners may come in either order. At scale 2, x1 = x2 = 30 covers pixels 4 up to 6, width 2.
QRect toPixelSpan(int x1, int y1, int x2, int y2, double scale) {
    const QPoint from = toPixelPoint(std::min(x1, x2), std::min(y1, y2), scale);
    const QPoint to =
        toPixelPoint(std::max(x1, x2) + kTwipsPerPixel, std::max(y1, y2) + kTwipsPerPixel, scale);
    return {from, QSize(to.x() - from.x(), to.y() - from.y())};
}

int lineWidth(double scale) {
    return std::max(1, static_cast<int>(std::lround(scale)));
}

int fontPixels(double points, double scale) {
    constexpr double kTwipsPerPoint = 20;
    return static_cast<int>(std::lround(points * kTwipsPerPoint * scale / kTwipsPerPixel));
}

}  // namespace mirupot
