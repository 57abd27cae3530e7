/*
 * Builds the panel's markup and keeps the page in step with one set of choices. opened() puts the
 * markup on the page the first time; changed() takes the page's packed choices as one integer.
 * Both end in show(), which works out the link and the QR code afresh from the choices and hands
 * everything to the page in one call.
 */
#include "app/web/lesson_panel.h"

#include <utility>

#include "app/web/lesson_code.h"
#include "platform/web/html_text.h"
#include "platform/web/page_calls.h"

namespace mirupot {

namespace {

void appendGroup(std::string& out, const ChoiceGroupSpec& group) {
    const int index = static_cast<int>(group.group);
    out += "<fieldset class=\"lesson-group\"";
    appendIntAttribute(out, "data-group", index);
    appendIntAttribute(out, "data-mask", group.mask);
    if (group.several) out += " data-several";
    out += "><legend>";
    appendEscaped(out, group.legend);
    out += "</legend>";
    for (const Choice& choice : group.choices) {
        out += "<label><input";
        appendAttribute(out, "type", group.several ? "checkbox" : "radio");
        // Radio buttons of one name exclude each other in the browser, so the name carries the
        // group's number. Checkboxes are independent and need none.
        if (!group.several) {
            std::string name = "lesson-";
            appendInt(name, index);
            appendAttribute(out, "name", name);
        }
        appendIntAttribute(out, "data-bits", choice.bits);
        out += "><span>";
        appendEscaped(out, choice.caption);
        out += "</span></label>";
    }
    if (!group.allCaption.empty()) {
        out += "<button type=\"button\" class=\"lesson-all\"";
        // The button carries the whole mask under the attribute an input uses for its own bits.
        appendIntAttribute(out, "data-bits", group.mask);
        out += '>';
        appendEscaped(out, group.allCaption);
        out += "</button>";
    }
    out += "</fieldset>";
}

}  // namespace

std::string lessonPanelHtml() {
    std::string out;
    out += "<dialog class=\"lesson\" aria-labelledby=\"lesson-heading\"";
    appendAttribute(out, "data-copied", kCopied);
    appendAttribute(out, "data-not-copied", kNotCopied);
    out += "><div class=\"lesson-code\">";
    // Black on white whatever the colours of the theme: what a camera reads.
    out +=
        "<svg class=\"lesson-qr\" role=\"img\" shape-rendering=\"crispEdges\">"
        "<rect class=\"qr-light\" x=\"0\" y=\"0\"/><path class=\"qr-dark\"/></svg>";
    out += "<p class=\"lesson-no-code\" hidden>";
    appendEscaped(out, kTooLongForCode);
    out += "</p></div><div class=\"lesson-side\"><h2 id=\"lesson-heading\">";
    appendEscaped(out, kLessonHeading);
    out += "</h2><div class=\"lesson-choices\">";
    for (const ChoiceGroupSpec& group : choiceGroups()) appendGroup(out, group);
    out += "</div><p class=\"lesson-link\"></p><div class=\"lesson-buttons\">";
    out += "<button type=\"button\" class=\"lesson-copy\">";
    appendEscaped(out, kCopyCaption);
    out += "</button><button type=\"button\" class=\"lesson-close\">";
    appendEscaped(out, kCloseCaption);
    out += "</button></div><p class=\"lesson-said\" role=\"status\"></p></div></dialog>";
    return out;
}

LessonPanel::LessonPanel(const Lesson& start, std::string pageAddress)
    : choices_(choicesOf(start)), pageAddress_(std::move(pageAddress)) {}

void LessonPanel::opened() {
    // The markup has to be on the page before show() fills it, and sending it once keeps the id
    // lesson-heading unique.
    if (!onPage_) page::panelMarkup(lessonPanelHtml().c_str());
    onPage_ = true;
    show(true);
}

void LessonPanel::changed(int choices) {
    choices_ = unpacked(choices, choices_);
    show(false);
}

void LessonPanel::show(bool open) {
    // One bit for each group that applies to the chosen mode, at the position its data-group
    // gives: group 2 sets the value 4.
    int groups = 0;
    for (const ChoiceGroupSpec& group : choiceGroups()) {
        if (appliesTo(group.group, choices_.mode)) groups |= 1 << static_cast<int>(group.group);
    }
    const std::string link = linkOf(pageAddress_, lessonOf(choices_));
    const std::optional<QrDrawing> code = qrDrawingOf(link);
    // The pointers lead into local strings, so they hold only during this call. A link too long
    // for a code goes out with size 0 and an empty path, while the link itself is still shown.
    page::showPanel(packed(choices_), groups, link.c_str(), code ? code->size : 0,
                    code ? code->darkPath.c_str() : "", open ? 1 : 0);
}

}  // namespace mirupot
