#pragma once

#include <string>

#include "platform/print_document.h"

namespace mirupot {

// The document's pages as the browser prints them: an <svg> a page, whose view box is the area
// inside the margins in millimetres; the page's style sheet sizes it to that area of an A4 sheet.
// Presentation attributes only, no style attribute: the strict policy allows them.
std::string printSvg(const PrintDocument& document);

}  // namespace mirupot
