#include "platform/qt/print_dialog.h"

#include <QPrintDialog>
#include <QPrinter>

#include "platform/qt/qt_text.h"

namespace mirupot {

void printWithDialog(const PrintDocument& document, QWidget* parent,
                     const DocumentPainter& painter) {
    QPrinter printer(QPrinter::HighResolution);
    // The document name is the PDF's title when it prints to a file, and the name the dialog
    // offers for the file.
    printer.setDocName(toQString(document.title));
    painter.prepare(printer, document);
    QPrintDialog dialog(&printer, parent);
    // Every page, as many copies as asked: a sheet has no selection to print.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (dialog.exec() != QDialog::Accepted) return;
    painter.paint(printer, document);
}

}  // namespace mirupot
