#include "platform/qt/board_scale.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "platform/layout.h"
#include "platform/qt/twips.h"

namespace mirupot {

namespace {

constexpr double kShareOfScreen = 0.8;
constexpr double kStep = 0.25;

}  // namespace

double fittingScale(QSize area, QSize board) {
    if (board.isEmpty() || area.isEmpty()) return 1;
    return std::min(double(area.width()) / board.width(), double(area.height()) / board.height());
}

double initialScale(QSize available) {
    // Every window's client area has the same size.
    const WindowLayout& layout = layoutOf(WindowId::Form1);
    const double width = double(layout.width) / kTwipsPerPixel;
    const double height = double(layout.height) / kTwipsPerPixel + kMenuBarPixels;
    const double widest = kShareOfScreen * available.width() / width;
    const double tallest = (kShareOfScreen * available.height() - kTitleBarPixels) / height;
    // A hair over, so that a screen that fits a step exactly gets it despite rounding.
    const double steps = std::floor(std::min(widest, tallest) / kStep + 1e-9);
    return std::max(1.0, steps * kStep);
}

double initialScaleOnThisScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen == nullptr ? 1 : initialScale(screen->availableGeometry().size());
}

}  // namespace mirupot
