// Writes, for the site, the markup of the window shown at start (index.html: the menu then paints
// as soon as the page arrives, before the program has loaded, and the program takes it over);
// with "windows" the markup of every other window, one a line (windows.html, which the page puts
// in place, hidden, while it waits for the first press); with "css" the style rules that place
// the controls of the window shown at start (in the site's style sheet), with "windows-css"
// those of every other window (windows.css, which the page loads after the first paint); with
// "events" page.js's event kinds and packing; with "upright" the media query of the upright
// arrangement, for the style sheet's rules and page.js.
#include <cstdio>
#include <cstring>

#include "platform/layout.h"
#include "platform/web/page_event.h"
#include "platform/web/window_css.h"
#include "platform/web/window_html.h"

int main(int argc, char** argv) {
    using mirupot::WindowId;
    const auto asked = [&](const char* what) {
        return argc > 1 && std::strcmp(argv[1], what) == 0;
    };
    std::string text;
    if (asked("events")) {
        text = mirupot::pageEventsJs() + '\n';
    } else if (asked("upright")) {
        text = std::string(mirupot::kUprightMedia) + '\n';
    } else if (asked("windows")) {
        for (const mirupot::WindowLayout& layout : mirupot::windowLayouts()) {
            if (layout.id != WindowId::Form1) text += mirupot::windowHtml(layout) + '\n';
        }
    } else if (asked("css")) {
        text = mirupot::windowCss(mirupot::layoutOf(WindowId::Form1));
    } else if (asked("windows-css")) {
        for (const mirupot::WindowLayout& layout : mirupot::windowLayouts()) {
            if (layout.id != WindowId::Form1) text += mirupot::windowCss(layout);
        }
    } else {
        text = mirupot::windowHtml(mirupot::layoutOf(WindowId::Form1), true) + '\n';
    }
    // Flushed here: the runtime does not flush its streams when main returns, and writes out
    // only whole lines.
    const bool written = std::fputs(text.c_str(), stdout) >= 0;
    return std::fflush(stdout) == 0 && written ? 0 : 1;
}
