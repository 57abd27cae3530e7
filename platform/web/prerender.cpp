// Writes, for the site, the markup of the window shown at start (index.html: the menu then paints
// as soon as the page arrives, before the program has loaded, and the program takes it over), or
// with "css" the style rules that place the controls of every window (the site's style sheet).
#include <array>
#include <cstdio>
#include <cstring>

#include "platform/layout.h"
#include "platform/web/window_css.h"
#include "platform/web/window_html.h"

int main(int argc, char** argv) {
    using mirupot::WindowId;
    std::string text;
    if (argc > 1 && std::strcmp(argv[1], "css") == 0) {
        constexpr std::array windows = {WindowId::Form1, WindowId::Form7, WindowId::Form5,
                                        WindowId::Form2, WindowId::Form4};
        for (const WindowId window : windows) text += mirupot::windowCss(mirupot::layoutOf(window));
    } else {
        text = mirupot::windowHtml(mirupot::layoutOf(WindowId::Form1), true) + '\n';
    }
    // Flushed here: the runtime does not flush its streams when main returns.
    const bool written = std::fputs(text.c_str(), stdout) >= 0;
    return std::fflush(stdout) == 0 && written ? 0 : 1;
}
