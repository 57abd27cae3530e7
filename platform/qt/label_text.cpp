#include "platform/qt/label_text.h"

#include <QLabel>

#include "platform/qt/label_fit.h"

namespace mirupot {

void setLabelText(QLabel& label, const QString& text) {
    label.setText(text);
    fitLabelText(label);
    if (!label.accessibleName().isEmpty()) label.setAccessibleDescription(text);
}

}  // namespace mirupot
