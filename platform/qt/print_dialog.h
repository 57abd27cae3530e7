#pragma once

#include "platform/print_document.h"

class QWidget;

namespace mirupot {

// The system's print dialog for the document, over that window: a printer of the system's (CUPS)
// or a PDF file, which it offers with no printer set up too. Returns once printed or cancelled.
void printWithDialog(const PrintDocument& document, QWidget* parent);

}  // namespace mirupot
