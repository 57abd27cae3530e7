#pragma once

#include "platform/print_document.h"

class QPagedPaintDevice;

namespace mirupot {

// A4 portrait with the document's margins, and a PDF writer's title: what a printer or a PDF
// writer is set to before the pages are painted (the print dialog may change the paper, and the
// pages then shrink to fit).
void preparePrintDevice(QPagedPaintDevice& device, const PrintDocument& document);

// Paints every page of the document, one paper page each, on a printer or a PDF writer. False
// when the device could not be painted on (a printer gone, a file that cannot be written).
bool paintPrintDocument(QPagedPaintDevice& device, const PrintDocument& document);

}  // namespace mirupot
