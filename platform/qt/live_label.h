#pragma once

class QLabel;

namespace mirupot {

// A label that a screen reader announces as it shows. Qt 6.4 offers no live regions (no object
// attributes, no announcement event), so the label is handed to assistive technology as a
// notification, which Orca reads out when it appears; its name is what it says.
void makeLiveLabel(QLabel& label);

}  // namespace mirupot
