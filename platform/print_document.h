#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/colour.h"
#include "platform/layout.h"

namespace mirupot {

// A document for A4 portrait paper. Places and sizes are in millimetres from the top-left corner
// of the area inside the page's margins, font sizes in points: a front end that cannot set the
// margins (a browser that keeps its own) still fits each page on one sheet of paper.
inline constexpr double kPaperWidth = 210;
inline constexpr double kPaperHeight = 297;
inline constexpr double kPrintMargin = 15;
inline constexpr double kPrintWidth = kPaperWidth - 2 * kPrintMargin;
inline constexpr double kPrintHeight = kPaperHeight - 2 * kPrintMargin;

// One line of text, centred upright in its box and placed across it by its alignment.
struct PrintText {
    double x, y, width, height;
    std::string text;
    FontSpec font;
    Alignment alignment = Alignment::Left;
};

// A rectangle's outline.
struct PrintBox {
    double x, y, width, height;
    double lineWidth;
    Colour ink = colours::Black;
};

struct PrintLine {
    double x1, y1, x2, y2;
    double lineWidth;
    Colour ink = colours::Black;
};

// What a page shows, each drawn over those before it: squared paper first, then what stands
// on it.
using PrintShape = std::variant<PrintBox, PrintLine, PrintText>;

struct PrintPage {
    std::vector<PrintShape> shapes;
};

struct PrintDocument {
    std::string title;  // the print job's name, and the PDF's title
    std::vector<PrintPage> pages;
};

}  // namespace mirupot
