#pragma once

#include <QString>

class QLabel;

namespace mirupot {

// A named label's text is its accessible description, so that a screen reader tells both what
// the label is and what it shows now; a marked card cell's description ends with the mark.
void setLabelText(QLabel& label, const QString& text);
void setLabelMarked(QLabel& label, bool marked);

}  // namespace mirupot
