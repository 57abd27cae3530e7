/*
 * Maps game colours for Qt; any system colour except the window background becomes black.
 */
#include "platform/qt/qt_colour.h"

namespace mirupot {

QColor toQColor(Colour colour) {
    if (colour.isSystem()) return colour == colours::WindowBackground ? Qt::white : Qt::black;
    return {colour.red(), colour.green(), colour.blue()};
}

}  // namespace mirupot
