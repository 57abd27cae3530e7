/*
 * Turns a figure into one SVG element: a slanted line becomes a stroked line, a box with room
 * inside becomes an unfilled rect with a stroke, and the rest, upright and level lines included,
 * becomes a filled rect. Positions are reckoned in hundredths of a twip, so that half a pixel, 7.5
 * twips, stays exact in integers.
 */
#include "platform/web/figure_svg.h"

#include <algorithm>
#include <cstdlib>

#include "platform/web/html_text.h"

namespace mirupot {

namespace {

constexpr int kPixel = 15;  // twips

void appendTwips(std::string& out, const char* name, long hundredths) {
    out += ' ';
    out += name;
    out += "=\"";
    appendHundredths(out, hundredths);
    out += '"';
}

void appendRect(std::string& out, int left, int top, int width, int height) {
    out += "<rect";
    appendTwips(out, "x", left * 100L);
    appendTwips(out, "y", top * 100L);
    appendTwips(out, "width", width * 100L);
    appendTwips(out, "height", height * 100L);
}

}  // namespace

std::string figureSvg(const Figure& figure) {
    const std::string colour = cssColour(figure.colour);
    const int left = std::min(figure.x1, figure.x2);
    const int top = std::min(figure.y1, figure.y2);
    // The corners may come in either order: 30 and 90 give 60 + 15 = 75 twips, five pixels.
    const int width = std::abs(figure.x2 - figure.x1) + kPixel;
    const int height = std::abs(figure.y2 - figure.y1) + kPixel;
    const bool straight = figure.x1 == figure.x2 || figure.y1 == figure.y2;
    // At 30 twips or less either way the borders leave no inside, and a filled rect looks the
    // same.
    const bool outline =
        figure.style == FigureStyle::Box && width > 2 * kPixel && height > 2 * kPixel;
    std::string out;
    if (figure.style == FigureStyle::Line && !straight) {
        // Through the middle of the end pixels.
        constexpr long half = kPixel * 50L;
        out += "<line";
        appendTwips(out, "x1", figure.x1 * 100L + half);
        appendTwips(out, "y1", figure.y1 * 100L + half);
        appendTwips(out, "x2", figure.x2 * 100L + half);
        appendTwips(out, "y2", figure.y2 * 100L + half);
        // The square caps reach 7.5 twips past each end, which covers the end pixels.
        out += " stroke=\"" + colour + "\" stroke-width=\"15\" stroke-linecap=\"square\"/>";
    } else if (outline) {
        // The border lies inside the box.
        constexpr long half = kPixel * 50L;
        out += "<rect";
        appendTwips(out, "x", left * 100L + half);
        appendTwips(out, "y", top * 100L + half);
        // A stroke is centred on its path: a box at 30 that is 75 wide gets x 37.5 and width 60,
        // and its stroke covers 30 to 105.
        appendTwips(out, "width", (width - kPixel) * 100L);
        appendTwips(out, "height", (height - kPixel) * 100L);
        out += " fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"15\"/>";
    } else {
        appendRect(out, left, top, width, height);
        out += " fill=\"" + colour + "\"/>";
    }
    return out;
}

}  // namespace mirupot
