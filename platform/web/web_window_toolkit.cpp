/*
 * Turns window calls into calls on a web page, where a window goes by its number, a control by its
 * key, and texts, drawings and print sheets as C strings. What is kept here is one slot per
 * window, with its built flag and its handler, and the flag that the program has ended. show()
 * builds a window that is not built yet, and events() gives out a handler only once its window is
 * built.
 */
#include "platform/web/web_window_toolkit.h"

#include <string>

#include "platform/layout.h"
#include "platform/web/figure_svg.h"
#include "platform/web/html_text.h"
#include "platform/web/page_calls.h"
#include "platform/web/page_event.h"
#include "platform/web/print_svg.h"
#include "platform/web/window_html.h"
#include "platform/window_events.h"

namespace mirupot {

namespace {

// The enum's own value is the window's number on the page, and its slot in windows_ as well.
int index(WindowId window) {
    return static_cast<int>(window);
}

}  // namespace

void WebWindowToolkit::build(WindowId window) {
    Window& state = windows_[static_cast<std::size_t>(window)];
    // show() comes through here each time, so a window already built must be left as it stands.
    if (state.built) return;
    // The page's own copy is taken over as it is: no markup made only to be thrown away.
    page::build(index(window),
                page::onPage(index(window)) ? "" : windowHtml(layoutOf(window)).c_str());
    state.built = true;
}

bool WebWindowToolkit::isBuilt(WindowId window) const {
    return windows_[static_cast<std::size_t>(window)].built;
}

void WebWindowToolkit::setEvents(WindowId window, WindowEvents* events) {
    windows_[static_cast<std::size_t>(window)].events = events;
}

void WebWindowToolkit::show(WindowId window) {
    build(window);
    page::show(index(window));
}

void WebWindowToolkit::hide(WindowId window) {
    if (isBuilt(window)) page::hide(index(window));
}

void WebWindowToolkit::setCaption(WindowId window, Control label, std::string_view text) {
    page::setText(index(window), controlKey(label), std::string(text).c_str());
}

void WebWindowToolkit::setBackColor(WindowId window, Control label, Colour colour) {
    const ControlSpec* spec = layoutOf(window).find(label);
    // A mark goes with each call, empty unless the layout marks the label by this very colour. A
    // label the layout lacks still gets its colour.
    std::string mark;
    if (spec != nullptr && spec->markedBy(colour)) {
        mark = ' ';
        mark += kMarkedWord;
    }
    page::setBack(index(window), controlKey(label), cssColour(colour).c_str(), mark.c_str());
}

void WebWindowToolkit::setVisible(WindowId window, Control control, bool visible) {
    page::setVisible(index(window), controlKey(control), visible ? 1 : 0);
}

void WebWindowToolkit::setText(WindowId window, Control textBox, std::string_view text) {
    page::setText(index(window), controlKey(textBox), std::string(text).c_str());
}

void WebWindowToolkit::copyPicture(WindowId window, Control source, Control target) {
    page::copyPicture(index(window), controlKey(source), controlKey(target));
}

void WebWindowToolkit::setMenuChecked(WindowId window, MenuItem item, bool checked) {
    page::setChecked(index(window), static_cast<int>(item), checked ? 1 : 0);
}

void WebWindowToolkit::setMenuEnabled(WindowId window, MenuItem item, bool enabled) {
    page::setEnabled(index(window), static_cast<int>(item), enabled ? 1 : 0);
}

void WebWindowToolkit::setItems(WindowId window, Control list, std::span<const std::string> items) {
    // Each item ends in a line break, so one empty item differs from no items at all. An item must
    // hold no line break of its own.
    std::string lines;
    for (const std::string& item : items) {
        lines += item;
        lines += '\n';
    }
    page::setLines(index(window), controlKey(list), lines.c_str());
}

void WebWindowToolkit::setPrintDocument(WindowId window, const PrintDocument& document) {
    // A document given before the window is built is dropped, not kept for the build.
    if (isBuilt(window)) page::setSheet(index(window), printSvg(document).c_str());
}

void WebWindowToolkit::setEnabled(WindowId window, Control button, bool enabled) {
    page::setControlEnabled(index(window), controlKey(button), enabled ? 1 : 0);
}

void WebWindowToolkit::showPress(WindowId window, Control button) {
    page::showPress(index(window), controlKey(button));
}

void WebWindowToolkit::setInterval(WindowId window, Control timer, int milliseconds) {
    // A window whose game takes no ticks runs no timer at all.
    const WindowEvents* handler = events(window);
    // events() gives nullptr until the window is built and has a handler, so a positive interval
    // set earlier goes out as 0, and setEvents() does not send it again. Build, set the handler,
    // then set the interval.
    if (milliseconds > 0 && (handler == nullptr || !handler->handlesTicks(timer))) milliseconds = 0;
    page::setInterval(index(window), controlKey(timer), milliseconds);
}

void WebWindowToolkit::cls(WindowId window) {
    if (isBuilt(window)) page::cls(index(window));
}

void WebWindowToolkit::line(WindowId window, const Figure& figure) {
    if (isBuilt(window)) page::draw(index(window), figureSvg(figure).c_str());
}

void WebWindowToolkit::pause(int milliseconds) {
    if (milliseconds > 0) page::pause(milliseconds);
}

void WebWindowToolkit::endProgram() {
    // Set first, so that ended() is already true while the page call runs.
    ended_ = true;
    page::endProgram();
}

WindowEvents* WebWindowToolkit::events(WindowId window) const {
    const auto slot = static_cast<std::size_t>(window);
    // A number beyond the slots gives nullptr; a negative one turns huge as size_t and is caught
    // here too.
    if (slot >= windows_.size() || !windows_[slot].built) return nullptr;
    return windows_[slot].events;
}

}  // namespace mirupot
