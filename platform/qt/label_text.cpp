/*
 * Sets a label's text or mark and rebuilds its accessible description from both, so neither change
 * loses the other.
 */
#include "platform/qt/label_text.h"

#include <QLabel>
#include <QVariant>

#include "platform/layout.h"
#include "platform/qt/described_label.h"
#include "platform/qt/label_fit.h"
#include "platform/qt/qt_text.h"

namespace mirupot {

namespace {

constexpr const char* kMarked = "mirupotMarked";

void describe(QLabel& label) {
    // Without an accessible name yet, a label stays undescribed until its next change of text or
    // mark.
    if (label.accessibleName().isEmpty()) return;
    QString description = label.text();
    if (label.property(kMarked).toBool()) description += ' ' + toQString(kMarkedWord);
    describeLabel(label, description);
}

}  // namespace

void setLabelText(QLabel& label, const QString& text) {
    label.setText(text);
    fitLabelText(label);
    describe(label);
}

void setLabelMarked(QLabel& label, bool marked) {
    // A property never set reads as false, so unmarking a never marked label ends here.
    if (label.property(kMarked).toBool() == marked) return;
    label.setProperty(kMarked, marked);
    describe(label);
}

}  // namespace mirupot
