#pragma once

#include <QString>

#include "platform/control.h"

class QLabel;

namespace mirupot {

// What a screen reader calls a control of the game's windows ("くまの カード 17"); empty where
// the control's own text says enough or the control is never seen.
QString accessibleNameOf(WindowId window, Control control);

// A named label's text is its accessible description, so that a screen reader tells both what
// the label is and what it shows now.
void setLabelText(QLabel& label, const QString& text);

}  // namespace mirupot
