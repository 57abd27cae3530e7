#pragma once

class QLabel;
class QString;

namespace mirupot {

// A named label whose accessible text is its description (what it shows now; a marked cell's
// mark). Orca never speaks a label's description, and in its flat review reads a label by its
// text where it has one and by its name otherwise: so a card's number and mark, or a digit of the
// problem, reach an Orca user only as text. To be called before the label gets its name.
void makeDescribedLabel(QLabel& label);

// Sets a named label's description; a described label's changes are not announced, only read.
void describeLabel(QLabel& label, const QString& description);

}  // namespace mirupot
