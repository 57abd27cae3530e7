#pragma once

#include <string>
#include <string_view>

#include "platform/print_document.h"

namespace mirupot {

// Draws on a page through a frame: places given from the frame's corner, and every size, line
// and font scaled with it, so that one drawing serves a page and its miniature.
class SheetCanvas {
  public:
    SheetCanvas(PrintPage& page, double left, double top, double scale = 1)
        : page_(page), left_(left), top_(top), scale_(scale) {}

    void text(double x, double y, double width, double height, std::string_view text, FontSpec font,
              Alignment alignment = Alignment::Left) {
        font.points *= scale_;
        page_.shapes.push_back(PrintText{atX(x), atY(y), width * scale_, height * scale_,
                                         std::string(text), font, alignment});
    }
    void box(double x, double y, double width, double height, double lineWidth,
             Colour ink = colours::Black) {
        page_.shapes.push_back(
            PrintBox{atX(x), atY(y), width * scale_, height * scale_, lineWidth * scale_, ink});
    }
    void line(double x1, double y1, double x2, double y2, double lineWidth,
              Colour ink = colours::Black) {
        page_.shapes.push_back(
            PrintLine{atX(x1), atY(y1), atX(x2), atY(y2), lineWidth * scale_, ink});
    }

  private:
    double atX(double x) const { return left_ + x * scale_; }
    double atY(double y) const { return top_ + y * scale_; }

    PrintPage& page_;
    double left_, top_, scale_;
};

}  // namespace mirupot
