#pragma once

#include "platform/print_document.h"

class QPagedPaintDevice;
class QWidget;

namespace mirupot {

// The program's drawing of a document on a printer or a PDF writer (print_painter.h), handed to
// the print module so that the dialog prints with the very code the headless PDF is written with.
struct DocumentPainter {
    void (*prepare)(QPagedPaintDevice& device, const PrintDocument& document);
    bool (*paint)(QPagedPaintDevice& device, const PrintDocument& document);
};

// The print module's one entry point: the system's print dialog for the document over that
// window (print_dialog.h). The module brings Qt's print support with it.
inline constexpr const char* kPrintWithDialogSymbol = "mirupot_print_with_dialog";
using PrintWithDialog = void (*)(const PrintDocument& document, QWidget* parent,
                                 const DocumentPainter& painter);

}  // namespace mirupot
