#pragma once

class QAbstractButton;

namespace mirupot {

// The button shows pressed for that long, enabled or not: sunken, in the selection's blue with
// black text, which a greyed button cannot be taken for. Shown again meanwhile, it stays that
// much longer.
void showPressedFor(QAbstractButton& button, int milliseconds);

}  // namespace mirupot
