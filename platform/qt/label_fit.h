#pragma once

#include <QFont>

class QLabel;

namespace mirupot {

// The stand-in fonts are wider and taller than the ones the layouts were drawn for. A label keeps
// its layout font as long as its text fits; a longer text is narrowed (not shrunk) to the
// label's width, and a font taller than the label is centred so its digits stay whole.
void setLabelFont(QLabel& label, const QFont& font);
// After the text changed.
void fitLabelText(QLabel& label);

}  // namespace mirupot
