#pragma once

#include <QFont>

#include "platform/layout.h"

namespace mirupot {

// Maps the Windows Japanese font names of the layouts to installed fonts and makes a Japanese
// font the application's default. Call once, after the QApplication exists and before any
// widget is made.
void installFontSubstitutions();

// The font a control of a layout shows its text in; an empty family gives the default
// user-interface font (9 pt).
QFont layoutFont(const FontSpec& spec, double scale);

}  // namespace mirupot
