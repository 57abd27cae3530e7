#pragma once

#include <QFont>

#include "platform/layout.h"

namespace mirupot {

// Makes the installed font that stands in for the layouts' proportional Gothic the
// application's default. Call once, after the QApplication exists and before any widget is made.
void installFonts();

// The installed font a control of a layout shows its text in, for the Windows Japanese font the
// layout names; an empty family gives the default user-interface font (9 pt).
QFont layoutFont(const FontSpec& spec, double scale);

}  // namespace mirupot
