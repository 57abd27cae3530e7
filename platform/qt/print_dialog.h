#pragma once

#include "platform/print_document.h"
#include "platform/qt/print_module.h"

class QWidget;

namespace mirupot {

// The system's print dialog for the document, over that window: a printer of the system's (CUPS)
// or a PDF file, which it offers with no printer set up too; the painter draws the pages on the
// printer chosen. Returns once printed or cancelled. In the print module only.
void printWithDialog(const PrintDocument& document, QWidget* parent,
                     const DocumentPainter& painter);

}  // namespace mirupot
