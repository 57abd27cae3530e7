#pragma once

#include <QColor>

#include "platform/colour.h"

namespace mirupot {

// &H00BBGGRR to a QColor; the system colours for window background and window text become the
// white and black they are on a default Windows desktop.
QColor toQColor(Colour colour);

}  // namespace mirupot
