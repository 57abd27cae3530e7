#include "platform/web/window_html.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "platform/picture_id.h"
#include "platform/web/figure_svg.h"
#include "platform/web/html_text.h"
#include "platform/web/page_event.h"
#include "platform/web/upright_layout.h"
#include "platform/web/window_css.h"

namespace mirupot {

namespace {

// A menu item's or button's caption without its "&": the letter after it underlined. Returns
// that letter, or 0.
char appendKeyedCaption(std::string& out, std::string_view caption) {
    char key = 0;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] != '&' || i + 1 == caption.size()) {
            appendEscaped(out, caption.substr(i, 1));
            continue;
        }
        ++i;
        if (caption[i] == '&') {
            out += "&amp;";
            continue;
        }
        if (key == 0) key = caption[i];
        out += "<u>";
        appendEscaped(out, caption.substr(i, 1));
        out += "</u>";
    }
    return key;
}

// The rest of an element's start, its access key (Alt with the letter, for the page and for a
// screen reader), then its caption.
void appendKeyedLabel(std::string& out, std::string_view text) {
    std::string caption;
    const char key = appendKeyedCaption(caption, text);
    if (key != 0) {
        const char lower = static_cast<char>(key >= 'A' && key <= 'Z' ? key - 'A' + 'a' : key);
        appendAttribute(out, "data-key", std::string_view(&lower, 1));
        std::string shortcut = "Alt+";
        shortcut += key;
        appendAttribute(out, "aria-keyshortcuts", shortcut);
    }
    out += '>';
    out += caption;
}

void appendMenuItem(std::string& out, const MenuSpec& menu, bool opensDropDown, bool first,
                    std::string_view id = {}) {
    // An item beside another shows as a button of its own on that item's row.
    out += menu.beside ? "<button type=\"button\" class=\"menu beside\""
                       : "<button type=\"button\" class=\"menu\"";
    if (!id.empty()) appendAttribute(out, "id", id);
    appendAttribute(out, "data-menu", menuItemName(menu.item));
    appendIntAttribute(out, "data-m", static_cast<int>(menu.item));
    if (first) out += " data-first";
    // The page opens its own panel with it.
    if (menu.pageOnly) out += " data-panel";
    if (menu.checkable) {
        // The game states every mark; the page only shows it. A check item leaves its list open
        // for the next one; one of exclusive ones is a choice, which closes it.
        out += menu.exclusive ? " role=\"menuitemradio\"" : " role=\"menuitemcheckbox\"";
        out += " aria-checked=\"false\"";
    } else if (menu.parent) {
        out += " role=\"menuitem\"";
    }
    if (!menu.accessibleName.empty()) appendAttribute(out, "aria-label", menu.accessibleName);
    // Inside a drop-down the arrow keys move the focus, not Tab.
    if (menu.parent) out += " tabindex=\"-1\"";
    if (opensDropDown) out += " aria-haspopup=\"menu\" aria-expanded=\"false\"";
    appendKeyedLabel(out, menu.caption);
    out += "</button>";
}

// Items on the bar in their order; an item that others name as parent opens a drop-down of them.
void appendMenuBar(std::string& out, const WindowLayout& layout) {
    const std::vector<MenuSpec>& menus = layout.menus;
    out += "<nav class=\"menubar\" aria-label=\"メニュー\">";
    for (const MenuSpec& menu : menus) {
        if (menu.parent) continue;
        const bool first = layout.firstFocus == menu.item;
        const bool dropDown = std::any_of(menus.begin(), menus.end(),
                                          [&](const MenuSpec& m) { return m.parent == menu.item; });
        if (!dropDown) {
            appendMenuItem(out, menu, false, first);
            continue;
        }
        const std::string id = windowName(layout.id) + '-' + menuItemName(menu.item);
        out += "<span class=\"dropdown-host\">";
        appendMenuItem(out, menu, true, first, id);
        // The drop-down is named by the item that opens it.
        out += "<span class=\"dropdown\" role=\"menu\"";
        appendAttribute(out, "aria-labelledby", id);
        out += " hidden>";
        for (const MenuSpec& child : menus) {
            if (child.parent != menu.item || child.beside) continue;
            // An item with others beside it is a row of them, which the arrow keys go along.
            const bool row = std::any_of(menus.begin(), menus.end(),
                                         [&](const MenuSpec& m) { return m.beside == child.item; });
            if (row) out += "<span class=\"menurow\" role=\"none\">";
            appendMenuItem(out, child, false, false);
            for (const MenuSpec& other : menus) {
                if (other.beside == child.item) appendMenuItem(out, other, false, false);
            }
            if (row) out += "</span>";
        }
        out += "</span></span>";
    }
    out +=
        "<button type=\"button\" class=\"fullscreen\" aria-label=\"ぜんがめん\" "
        "title=\"ぜんがめん (F11)\"><svg viewBox=\"0 0 16 16\" aria-hidden=\"true\"><path "
        "d=\"M1 6V1h5M10 1h5v5M15 10v5h-5M6 15H1v-5\"/></svg></button>";
    out += "</nav>";
}

const char* fontClass(const FontSpec& font) {
    return font.family == kGothic ? " fg" : " fp";
}

const char* alignmentClass(Alignment alignment) {
    switch (alignment) {
        case Alignment::Left:
            return " al";
        case Alignment::Center:
            return " ac";
        case Alignment::Right:
            return " ar";
    }
    return "";
}

// The class its place and font are set by: a browser matches a class against the few rules
// named by it, an attribute's value against every rule with that attribute.
void appendKeyClass(std::string& out, Control control) {
    out += " k";
    appendInt(out, controlKey(control));
}

// The start of a control's element: tag, class, name, key, accessible name, place.
void openControl(std::string& out, std::string_view tag, std::string_view classes,
                 const ControlSpec& spec) {
    out += '<';
    out += tag;
    out += " class=\"ctl ";
    out += classes;
    appendKeyClass(out, spec.control);
    out += '"';
    appendAttribute(out, "data-control", controlName(spec.control));
    appendIntAttribute(out, "data-c", controlKey(spec.control));
    if (spec.key != 0) appendAttribute(out, "data-press", std::string_view(&spec.key, 1));
    if (spec.hidden) out += " hidden";
}

// A picture is an <svg> that uses the picture's symbol in the page's sprite: vector, so crisp at
// any scale, and drawn with the window's first frame.
void appendPicture(std::string& out, PictureId picture, const ControlSpec* sized,
                   std::string_view name) {
    std::string_view file = pictureFileName(picture);
    file.remove_suffix(file.empty() ? 0 : 4);  // without ".svg"
    out += "<svg";
    if (sized != nullptr) {
        out += " class=\"ctl img";
        appendKeyClass(out, sized->control);
        out += '"';
        appendAttribute(out, "data-control", controlName(sized->control));
        appendIntAttribute(out, "data-c", controlKey(sized->control));
    }
    if (name.empty()) {
        out += " aria-hidden=\"true\"";
    } else {
        out += " role=\"img\"";
        appendAttribute(out, "aria-label", name);
    }
    if (!file.empty()) appendAttribute(out, "data-picture", file);
    out += "><use width=\"100%\" height=\"100%\"";
    if (!file.empty()) {
        std::string href = "#pic-";
        href += file;
        appendAttribute(out, "href", href);
    }
    out += "/></svg>";
}

// A border is one layout pixel wide (15 twips), and bordered labels laid that much over each
// other (the cards' cells) show one line there. The browser snaps each border to the screen's
// pixels on its own, so where both are drawn the line can come out double; so the earlier
// label's edge under a later one is left to the later one's border.
constexpr int kBorderTwips = 15;

enum class Edge : std::uint8_t { Right, Bottom };

bool edgeUnderLaterLabel(const ControlSpec& spec, const WindowLayout& layout, Edge edge) {
    const auto self = std::find_if(layout.controls.begin(), layout.controls.end(),
                                   [&](const ControlSpec& c) { return &c == &spec; });
    return std::any_of(std::next(self), layout.controls.end(), [&](const ControlSpec& other) {
        if (other.control.kind != ControlKind::Label || !other.border) return false;
        if (edge == Edge::Right) {
            return other.left == spec.left + spec.width - kBorderTwips &&
                   other.top < spec.top + spec.height && spec.top < other.top + other.height;
        }
        return other.top == spec.top + spec.height - kBorderTwips &&
               other.left < spec.left + spec.width && spec.left < other.left + other.width;
    });
}

// The id by which a panel names its heading.
std::string elementId(const WindowLayout& layout, Control control) {
    return windowName(layout.id) + '-' + controlName(control);
}

// keyed: in the keypad when upright (mirupot.css places it there).
void appendLabel(std::string& out, const ControlSpec& spec, const WindowLayout& layout,
                 bool keyed) {
    std::string classes = keyed ? "lbl kp" : "lbl";
    classes += fontClass(spec.font);
    classes += alignmentClass(spec.alignment);
    if (spec.border) {
        classes += " bd";
        if (edgeUnderLaterLabel(spec, layout, Edge::Right)) classes += " nr";
        if (edgeUnderLaterLabel(spec, layout, Edge::Bottom)) classes += " nb";
    }
    // A font taller than its label is centred on it, so that its digits stay whole.
    if (fontHundredthsOfPixel(spec.font) * 15 > spec.height * 100L) classes += " mid";
    openControl(out, "div", classes, spec);
    // The colour it starts with, so that the page can leave alone one set again unchanged (each
    // setting restyles the label).
    if (!spec.transparent)
        appendAttribute(out, "data-back", cssColour(spec.back.value_or(layout.back)));
    if (spec.heading) {
        out += " role=\"heading\" aria-level=\"2\"";
        appendAttribute(out, "id", elementId(layout, spec.control));
    } else if (const std::string_view name = spec.accessibleName; !name.empty()) {
        out += " role=\"group\"";
        appendAttribute(out, "aria-label", name);
        if (!spec.text.empty()) appendAttribute(out, "aria-description", spec.text);
    }
    if (spec.live != Live::Off) {
        // The page announces it when it shows, after the shown one of these.
        out += spec.live == Live::Polite ? " data-live=\"polite\"" : " data-live";
        std::string after;
        for (const Control before : spec.readAfter) {
            if (before == Control{}) continue;
            if (!after.empty()) after += ' ';
            appendInt(after, controlKey(before));
        }
        appendAttribute(out, "data-after", after);
    }
    out += "><span>";
    appendEscaped(out, spec.text);
    out += "</span></div>";
}

void appendButton(std::string& out, const ControlSpec& spec) {
    std::string classes = "btn";
    classes += fontClass(spec.font);
    openControl(out, "button", classes, spec);
    out += " type=\"button\"";
    if (const std::string_view name = spec.accessibleName; !name.empty())
        appendAttribute(out, "aria-label", name);
    // The page prints from inside the press itself.
    if (spec.prints) out += " data-print";
    appendKeyedLabel(out, spec.text);
    out += "</button>";
}

void appendTextBox(std::string& out, const ControlSpec& spec) {
    std::string classes = "txt";
    classes += fontClass(spec.font);
    classes += alignmentClass(spec.alignment);
    if (spec.border) classes += " sunken";
    openControl(out, "div", classes, spec);
    out += " role=\"textbox\" aria-readonly=\"true\"";
    if (const std::string_view name = spec.accessibleName; !name.empty())
        appendAttribute(out, "aria-label", name);
    if (spec.live != Live::Off) {
        appendAttribute(out, "aria-live", spec.live == Live::Polite ? "polite" : "assertive");
        out += " aria-atomic=\"true\"";
    }
    out += '>';
    appendEscaped(out, spec.text);
    out += "</div>";
}

void appendPictureBox(std::string& out, const ControlSpec& spec) {
    const std::string_view name = spec.accessibleName;
    openControl(out, "div", "pic", spec);
    if (!name.empty()) {
        out += " role=\"img\"";
        appendAttribute(out, "aria-label", name);
    }
    out += '>';
    appendPicture(out, spec.picture, nullptr, "");
    out += "</div>";
}

void appendLineControl(std::string& out, const ControlSpec& spec, const WindowLayout& layout) {
    openControl(out, "svg", "line", spec);
    out += " viewBox=\"0 0 ";
    appendInt(out, layout.width);
    out += ' ';
    appendInt(out, layout.height);
    out += "\" aria-hidden=\"true\">";
    out += figureSvg({spec.x1(), spec.y1(), spec.x2(), spec.y2(),
                      spec.fore.value_or(colours::WindowText), FigureStyle::Line});
    out += "</svg>";
}

void appendControl(std::string& out, const ControlSpec& spec, const WindowLayout& layout,
                   bool keyed = false);

// A dialog over the board, named by its heading, with its own controls inside; hidden until the
// game shows it.
void appendPanel(std::string& out, const ControlSpec& spec, const WindowLayout& layout) {
    openControl(out, "div", spec.border ? "panel bd" : "panel", spec);
    out += " role=\"dialog\" aria-modal=\"true\" hidden";
    const auto heading =
        std::find_if(layout.controls.begin(), layout.controls.end(),
                     [&](const ControlSpec& c) { return c.inside == spec.control && c.heading; });
    if (heading != layout.controls.end())
        appendAttribute(out, "aria-labelledby", elementId(layout, heading->control));
    out += '>';
    for (const ControlSpec& inner : layout.controls) {
        if (inner.inside == spec.control) appendControl(out, inner, layout);
    }
    out += "</div>";
}

// Lines as list items; a choosable list's lines are buttons (the page makes them, data-i the
// line). Its own text stands while it has no lines.
void appendList(std::string& out, const ControlSpec& spec) {
    std::string classes = "lst";
    classes += fontClass(spec.font);
    if (spec.border) classes += " sunken";
    openControl(out, "ul", classes, spec);
    // Said outright: Safari drops a list's role once its bullets are hidden.
    out += " role=\"list\"";
    if (const std::string_view name = spec.accessibleName; !name.empty())
        appendAttribute(out, "aria-label", name);
    // A list of plain lines takes the focus itself, to be scrolled with the keys.
    out += spec.choosable ? " data-choosable=\"1\"" : " tabindex=\"0\"";
    appendAttribute(out, "data-empty", spec.text);
    out += "><li class=\"empty\">";
    appendEscaped(out, spec.text);
    out += "</li></ul>";
}

void appendControl(std::string& out, const ControlSpec& spec, const WindowLayout& layout,
                   bool keyed) {
    switch (spec.control.kind) {
        case ControlKind::Label:
            appendLabel(out, spec, layout, keyed);
            break;
        case ControlKind::Command:
            appendButton(out, spec);
            break;
        case ControlKind::Image:
            appendPicture(out, spec.picture, &spec, spec.accessibleName);
            break;
        case ControlKind::Picture:
            appendPictureBox(out, spec);
            break;
        case ControlKind::Text:
            appendTextBox(out, spec);
            break;
        case ControlKind::Line:
            appendLineControl(out, spec, layout);
            break;
        case ControlKind::Panel:
            appendPanel(out, spec, layout);
            break;
        case ControlKind::List:
            appendList(out, spec);
            break;
        case ControlKind::Timer:
            break;  // the page keeps timers, not elements
    }
}

}  // namespace

std::string windowHtml(const WindowLayout& layout, bool shown) {
    std::string out;
    out.reserve(16384);
    const std::string captionId = "caption-" + windowName(layout.id);
    out += shown ? "<section class=\"window front\"" : "<section class=\"window\" hidden";
    appendAttribute(out, "data-window", windowName(layout.id));
    appendIntAttribute(out, "data-w", static_cast<int>(layout.id));
    // A landmark named by its title bar, whose caption is the heading a screen reader jumps to.
    appendAttribute(out, "aria-labelledby", captionId);
    out += '>';
    out += "<div class=\"titlebar\"><h1 class=\"caption\"";
    appendAttribute(out, "id", captionId);
    out += '>';
    appendEscaped(out, layout.caption);
    out += "</h1></div>";
    appendMenuBar(out, layout);
    out += "<div class=\"stage\"><div class=\"client\">";
    // Drawn figures lie beneath every control.
    out += "<svg class=\"figures\" viewBox=\"0 0 ";
    appendInt(out, layout.width);
    out += ' ';
    appendInt(out, layout.height);
    out += "\" aria-hidden=\"true\"></svg>";
    const UprightLayout upright = uprightLayout(layout);
    for (const ControlSpec& spec : layout.controls) {
        if (!spec.inside) appendControl(out, spec, layout, inKeypad(upright, spec.control));
    }
    out += "</div></div>";
    // What a live label says when it shows, as one sentence; the page writes it.
    if (std::any_of(layout.controls.begin(), layout.controls.end(), [](const ControlSpec& c) {
            return c.control.kind == ControlKind::Label && c.live != Live::Off;
        }))
        out += "<div class=\"announce\" aria-live=\"assertive\" aria-atomic=\"true\"></div>";
    // What a polite live label says, and the presses the computer makes: said once the screen
    // reader has finished speaking.
    if (std::any_of(layout.controls.begin(), layout.controls.end(), [](const ControlSpec& c) {
            return c.control.kind == ControlKind::Label && c.live == Live::Polite;
        }))
        out += "<div class=\"announce-polite\" aria-live=\"polite\" aria-atomic=\"true\"></div>";
    out += "</section>";
    return out;
}

}  // namespace mirupot
