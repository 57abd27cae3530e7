#include "platform/qt/print_dialog.h"

#include <QPrintDialog>
#include <QPrinter>

#include "platform/qt/print_painter.h"

namespace mirupot {

void printWithDialog(const PrintDocument& document, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    // Its title is also the name the dialog offers for a file.
    preparePrintDevice(printer, document);
    QPrintDialog dialog(&printer, parent);
    // Every page, as many copies as asked: a sheet has no selection to print.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (dialog.exec() != QDialog::Accepted) return;
    paintPrintDocument(printer, document);
}

}  // namespace mirupot
