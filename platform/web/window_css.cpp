/*
 * Writes the style sheet of one window from its layout, as text appended piece by piece to a
 * single string. windowCss() puts down the window's own rules, then a rule for each control that
 * needs one, then a media block with the upright arrangement. The block repeats the selectors of
 * the rules before it and so has the same specificity: it wins only because it comes later. A
 * property it does not set keeps its value from the earlier rule.
 */
#include "platform/web/window_css.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "platform/web/html_text.h"
#include "platform/web/page_event.h"
#include "platform/web/upright_layout.h"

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

// Without a colour of its own a control takes the system's text colour and the window's
// background. When not opaque, no background is written, so what lies behind shows through.
void appendColours(std::string& out, const ControlSpec& spec, const WindowLayout& layout,
                   bool opaque) {
    out += "color:" + cssColour(spec.fore.value_or(colours::WindowText)) + ';';
    if (opaque) out += "background-color:" + cssColour(spec.back.value_or(layout.back)) + ';';
}

// Ties a rule to one window: a control's key comes from the control alone, so two windows can both
// have the same .k class.
void appendWindowSelector(std::string& out, const WindowLayout& layout) {
    out += "[data-w=\"";
    appendInt(out, static_cast<int>(layout.id));
    out += "\"]";
}

void appendControlRule(std::string& out, const ControlSpec& spec, const WindowLayout& layout) {
    const ControlKind kind = spec.control.kind;
    // A Line gets no place here; its only rule is the shift in the upright block.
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
        // A button gets its font size but no colours, whatever its layout says.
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
        default:
            break;
    }
    out += "}\n";
}

void appendNumber(std::string& out, std::string_view property, double value) {
    out += property;
    out += ':';
    appendHundredths(out, std::lround(value * 100));
    out += ';';
}

// Must stay the same selector as in appendControlRule(), or the upright rules would no longer
// replace the upright-independent places by order alone.
void appendControlSelector(std::string& out, const WindowLayout& layout, Control control) {
    appendWindowSelector(out, layout);
    out += " .k";
    appendInt(out, controlKey(control));
}

// The upright arrangement's places, in the same custom properties, and the keypad's cells.
void appendUprightRules(std::string& out, const WindowLayout& layout) {
    const UprightLayout upright = uprightLayout(layout);
    out += "@media ";
    out += kUprightMedia;
    out += "{\n";
    appendWindowSelector(out, layout);
    out += " .client{";
    appendLength(out, "--cw", upright.width);
    appendLength(out, "--ch", upright.height);
    // The drawings stay at the board's own size, moved with the part they are drawn on.
    appendLength(out, "--lw", layout.width);
    appendLength(out, "--lh", layout.height);
    appendLength(out, "--fdx", upright.figuresDx);
    appendLength(out, "--fdy", upright.figuresDy);
    out += "--rows:";
    appendInt(out, upright.rows);
    out += ";--cols:";
    // Without a keypad the column count is 0 and is raised to 1; the row count goes out as it is.
    appendInt(out, std::max(upright.columns, 1));
    out += "}\n";
    for (const UprightLayout::Place& place : upright.places) {
        appendControlSelector(out, layout, place.control);
        out += '{';
        appendLength(out, "--x", place.left);
        appendLength(out, "--y", place.top);
        appendLength(out, "--w", place.width);
        appendLength(out, "--h", place.height);
        const ControlSpec* spec = layout.find(place.control);
        // At a scale of exactly 1, the default, the size from the control's earlier rule still
        // holds and none is written.
        if (place.fontScale != 1 && spec != nullptr) {
            out += "--f:";
            // A 12-point text is 1600 hundredths of a pixel; at a scale of 0.75 it becomes 1200,
            // or 12 pixels.
            appendHundredths(out, std::lround(fontHundredthsOfPixel(spec->font) * place.fontScale));
            out += ';';
        }
        out += "}\n";
    }
    // A key's cell, and a text's cells from its column on.
    const auto appendCells = [&out, &layout](Control control, int row, int column, int span,
                                             double characters) {
        appendControlSelector(out, layout, control);
        // Row and column go out as the arrangement counts them, unlike the panel's cells further
        // down, which are moved up by one.
        out += "{--r:";
        appendInt(out, row);
        out += ";--col:";
        appendInt(out, column);
        if (span != 1) {
            out += ";--span:";
            appendInt(out, span);
        }
        out += ';';
        appendNumber(out, "--n", characters);
        out += "}\n";
    };
    for (const UprightLayout::Key& key : upright.keys)
        appendCells(key.control, key.row, key.column, key.span, key.characters);
    for (const UprightLayout::KeyText& text : upright.keyTexts)
        appendCells(text.control, text.row, text.column, text.span, text.characters);
    for (const UprightLayout::Shift& line : upright.lines) {
        appendControlSelector(out, layout, line.control);
        out += '{';
        appendLength(out, "--dx", line.dx);
        appendLength(out, "--dy", line.dy);
        out += "}\n";
    }
    // The panel's grid: its width as laid out, for its scale; its columns; its rows, those with a
    // list taking the height left; and each control's cell, as CSS counts grid lines (from 1).
    for (const UprightLayout::Panel& panel : upright.panels) {
        appendControlSelector(out, layout, panel.control);
        out += '{';
        appendLength(out, "--pw", panel.width);
        out += "--pcols:";
        appendInt(out, panel.columns);
        out += ";grid-template-rows:";
        // A second row with a list gives "auto minmax(0,1fr)". The minimum of 0 lets that row be
        // shorter than its content; a plain 1fr would grow with a long list.
        for (const bool grows : panel.grows) out += grows ? " minmax(0,1fr)" : " auto";
        out += "}\n";
        for (const UprightLayout::Cell& cell : panel.cells) {
            appendControlSelector(out, layout, cell.control);
            out += "{--pr:";
            appendInt(out, cell.row + 1);
            out += ";--pc:";
            appendInt(out, cell.column + 1);
            out += ";--ps:";
            // The span is a count, not a grid line, so nothing is added: column 2 with span 3
            // gives --pc:3 and --ps:3.
            appendInt(out, cell.span);
            out += "}\n";
        }
    }
    for (const UprightLayout::Place& hidden : upright.beyond) {
        appendControlSelector(out, layout, hidden.control);
        // Sets top itself instead of --y, since the distance runs from the bottom edge: 150 twips
        // put the control 10 layout pixels below it. CSS needs the spaces around the plus sign.
        out += "{top:calc(100% + ";
        appendPixels(out, hidden.top);
        out += " * var(--u))}\n";
    }
    out += "}\n";
}

}  // namespace

long fontHundredthsOfPixel(const FontSpec& font) {
    // The default size stands in only when the font has neither a family nor a positive size; a
    // font with a family keeps its points as given.
    const double points = font.family.empty() && font.points <= 0 ? kDefaultPoints : font.points;
    // Points times 96/72 times 100 is points times 400/3: 9 points give 1200, which is 12 pixels,
    // and 10 points round to 1333.
    return std::lround(points * 400 / 3);  // 96 pixels to the inch, 72 points
}

std::string windowCss(const WindowLayout& layout) {
    std::string out;
    const std::string back = cssColour(layout.back);
    out += ".window";
    // No space before this selector, so it means the window element itself; the " .client" below
    // starts with one and means an element inside it.
    appendWindowSelector(out, layout);
    out += "{background-color:" + back + "}\n";
    appendWindowSelector(out, layout);
    out += " .client{";
    appendLength(out, "--cw", layout.width);
    appendLength(out, "--ch", layout.height);
    out += "background-color:" + back + "}\n";
    for (const ControlSpec& spec : layout.controls) appendControlRule(out, spec, layout);
    // Has to stay last, after the client's and the controls' rules that it overrides.
    appendUprightRules(out, layout);
    return out;
}

}  // namespace mirupot
