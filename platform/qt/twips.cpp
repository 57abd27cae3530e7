#include "platform/qt/twips.h"

#include <cmath>

namespace mirupot {

int toPixels(int twips, double scale) {
    return static_cast<int>(std::lround(twips * scale / kTwipsPerPixel));
}

QRect toPixelRect(int left, int top, int width, int height, double scale) {
    const int x = toPixels(left, scale);
    const int y = toPixels(top, scale);
    return {x, y, toPixels(left + width, scale) - x, toPixels(top + height, scale) - y};
}

QPoint toPixelPoint(int x, int y, double scale) {
    return {toPixels(x, scale), toPixels(y, scale)};
}

int fontPixels(double points, double scale) {
    constexpr double kTwipsPerPoint = 20;
    return static_cast<int>(std::lround(points * kTwipsPerPoint * scale / kTwipsPerPixel));
}

}  // namespace mirupot
