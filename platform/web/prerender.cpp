// Writes the markup of the window shown at start, for the site's index.html: the menu then paints
// as soon as the page arrives, before the program has loaded, and the program takes it over.
// With "events", writes page.js's event kinds and packing instead.
#include <cstdio>
#include <cstring>

#include "platform/layout.h"
#include "platform/web/page_event.h"
#include "platform/web/window_html.h"

int main(int argc, char* argv[]) {
    const bool events = argc > 1 && std::strcmp(argv[1], "events") == 0;
    const std::string html =
        events ? mirupot::pageEventsJs()
               : mirupot::windowHtml(mirupot::layoutOf(mirupot::WindowId::Form1), true);
    // Flushed here: the runtime does not flush its streams when main returns.
    const bool written = std::fputs(html.c_str(), stdout) >= 0 && std::fputc('\n', stdout) >= 0;
    return std::fflush(stdout) == 0 && written ? 0 : 1;
}
