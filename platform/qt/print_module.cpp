// The print module: Qt's print support (QPrinter, the print dialog and its CUPS plug-in) comes in
// with it, so the program loads it only at the first プリント.

#include "platform/qt/print_module.h"

#include "platform/qt/print_dialog.h"

extern "C" __attribute__((visibility("default"))) void mirupot_print_with_dialog(
    const mirupot::PrintDocument& document, QWidget* parent,
    const mirupot::DocumentPainter& painter) {
    mirupot::printWithDialog(document, parent, painter);
}
