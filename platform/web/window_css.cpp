/*
 * Writes one window's style rules from its layout: its ground colour, then the size of its client
 * area, then the rules of its controls. The selectors have to agree with windowHtml(), which puts
 * the same data-w number and .k key class on the elements.
 */
#include "platform/web/window_css.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "platform/web/html_text.h"
#include "platform/web/page_event.h"

namespace mirupot {

namespace {

// The Windows user-interface font's size, for controls whose layout names no font.
constexpr double kDefaultPoints = 9;

// Places and font sizes are numbers of layout pixels (15 twips each) in custom properties; the
// page's CSS multiplies them by --u, the size of one layout pixel on the screen.
void appendLength(std::string& out, std::string_view property, int twips) {
    out += property;
    out += ':';
    appendPixels(out, twips);
    out += ';';
}

void appendPlace(std::string& out, const ControlSpec& spec) {
    appendLength(out, "--x", spec.left);
    appendLength(out, "--y", spec.top);
    appendLength(out, "--w", spec.width);
    appendLength(out, "--h", spec.height);
}

void appendFont(std::string& out, const FontSpec& font) {
    out += "--f:";
    appendHundredths(out, fontHundredthsOfPixel(font));
    out += ';';
}

void appendColours(std::string& out, const ControlSpec& spec, const WindowLayout& layout,
                   bool opaque) {
    out += "color:" + cssColour(spec.fore.value_or(colours::WindowText)) + ';';
    // A control without a ground colour of its own takes the window's, even inside a panel. A
    // transparent label gets no background rule, so what lies beneath shows through.
    if (opaque) out += "background-color:" + cssColour(spec.back.value_or(layout.back)) + ';';
}

void appendWindowSelector(std::string& out, const WindowLayout& layout) {
    out += "[data-w=\"";
    appendInt(out, static_cast<int>(layout.id));
    out += "\"]";
}

void appendControlRule(std::string& out, const ControlSpec& spec, const WindowLayout& layout) {
    const ControlKind kind = spec.control.kind;
    // A timer has no element, and a line is drawn in window coordinates by its own svg, so neither
    // needs a place. Returning before the selector leaves no half-written rule.
    if (kind == ControlKind::Timer || kind == ControlKind::Line) return;
    appendWindowSelector(out, layout);
    out += " .k";
    appendInt(out, controlKey(spec.control));
    out += '{';
    appendPlace(out, spec);
    switch (kind) {
        case ControlKind::Label:
            appendFont(out, spec.font);
            appendColours(out, spec, layout, !spec.transparent);
            break;
        case ControlKind::Command:
            appendFont(out, spec.font);
            break;
        case ControlKind::Text:
        case ControlKind::List:
            appendFont(out, spec.font);
            appendColours(out, spec, layout, true);
            break;
        case ControlKind::Panel:
            appendColours(out, spec, layout, true);
            break;
        case ControlKind::Picture:
            out += "background-color:" + cssColour(spec.back.value_or(layout.back)) + ';';
            break;
        // An Image ends up here: its place is all it needs.
        default:
            break;
    }
    out += "}\n";
}

}  // namespace

long fontHundredthsOfPixel(const FontSpec& font) {
    // The default needs both an empty family and no size; a font with a family keeps its points
    // even when they are 0.
    const double points = font.family.empty() && font.points <= 0 ? kDefaultPoints : font.points;
    // 9 points give 9 * 400 / 3 = 1200, which is 12 layout pixels; 11 points give 1466.67, rounded
    // to 1467.
    return std::lround(points * 400 / 3);  // 96 pixels to the inch, 72 points
}

std::string windowCss(const WindowLayout& layout) {
    std::string out;
    const std::string back = cssColour(layout.back);
    out += ".window";
    appendWindowSelector(out, layout);
    out += "{background-color:" + back + "}\n";
    appendWindowSelector(out, layout);
    out += " .client{";
    appendLength(out, "--cw", layout.width);
    appendLength(out, "--ch", layout.height);
    out += "background-color:" + back + "}\n";
    // Controls inside a panel are in this list too and get their rules like the others, since the
    // selector matches at any depth.
    for (const ControlSpec& spec : layout.controls) appendControlRule(out, spec, layout);
    return out;
}

}  // namespace mirupot
