/*
 * Turns a print document into a string of SVG elements, one per page, with the shapes inside in
 * their stored order, so a later one is drawn over an earlier one. Each shape type has its own
 * append overload, and lengths go through appendMillimetres, since the view box counts in
 * millimetres.
 */
#include "platform/web/print_svg.h"

#include <cmath>
#include <string_view>
#include <variant>

#include "platform/web/html_text.h"

namespace mirupot {

namespace {

// An inch is 25.4 mm or 72 points: 12 points are 4.23 mm.
constexpr double kMillimetresPerPoint = 25.4 / 72;

void appendMillimetres(std::string& out, std::string_view name, double millimetres) {
    out += ' ';
    out += name;
    out += "=\"";
    // Two decimals are kept: 4.2333 becomes 423 and is written as "4.23".
    appendHundredths(out, std::lround(millimetres * 100));
    out += '"';
}

void appendStroke(std::string& out, double lineWidth, Colour ink) {
    out += " stroke=\"" + cssColour(ink) + '"';
    appendMillimetres(out, "stroke-width", lineWidth);
}

const char* anchorOf(Alignment alignment) {
    switch (alignment) {
        case Alignment::Left:
            return "start";
        case Alignment::Center:
            return "middle";
        case Alignment::Right:
            return "end";
    }
    // Reached only by a value outside the enum.
    return "start";
}

void append(std::string& out, const PrintText& text) {
    out += "<text class=\"";
    out += text.font.family == kGothic ? "fg" : "fp";
    out += '"';
    // The point that text-anchor refers to: with x 10 and width 40 it is 10 for left, 50 for right
    // and 30 for centre.
    const double x = text.alignment == Alignment::Left    ? text.x
                     : text.alignment == Alignment::Right ? text.x + text.width
                                                          : text.x + text.width / 2;
    appendMillimetres(out, "x", x);
    // The middle of the box, matching the central baseline below.
    appendMillimetres(out, "y", text.y + text.height / 2);
    appendMillimetres(out, "font-size", text.font.points * kMillimetresPerPoint);
    out += " text-anchor=\"";
    out += anchorOf(text.alignment);
    out += "\" dominant-baseline=\"central\">";
    appendEscaped(out, text.text);
    out += "</text>";
}

void append(std::string& out, const PrintBox& box) {
    out += "<rect";
    appendMillimetres(out, "x", box.x);
    appendMillimetres(out, "y", box.y);
    appendMillimetres(out, "width", box.width);
    appendMillimetres(out, "height", box.height);
    // SVG fills a shape black by default, which would hide what lies under the box.
    out += " fill=\"none\"";
    appendStroke(out, box.lineWidth, box.ink);
    out += "/>";
}

void append(std::string& out, const PrintLine& line) {
    out += "<line";
    appendMillimetres(out, "x1", line.x1);
    appendMillimetres(out, "y1", line.y1);
    appendMillimetres(out, "x2", line.x2);
    appendMillimetres(out, "y2", line.y2);
    appendStroke(out, line.lineWidth, line.ink);
    out += "/>";
}

}  // namespace

std::string printSvg(const PrintDocument& document) {
    std::string out;
    for (const PrintPage& page : document.pages) {
        // Blanks kept as they are: 「　　がつ　　にち」 leaves room to write in.
        out += "<svg class=\"print-page\" xml:space=\"preserve\" viewBox=\"0 0 ";
        appendHundredths(out, std::lround(kPrintWidth * 100));
        out += ' ';
        appendHundredths(out, std::lround(kPrintHeight * 100));
        out += "\">";
        // The variant's type picks the overload, so a new kind of shape needs an append of its own
        // to compile.
        for (const PrintShape& shape : page.shapes)
            std::visit([&](const auto& drawn) { append(out, drawn); }, shape);
        out += "</svg>";
    }
    return out;
}

}  // namespace mirupot
