// The せんせい panel's QR drawing alone, built with the site's options, for a page of the browser
// tests that compiles it afresh again and again, as each load of the game does.
#include <emscripten/emscripten.h>

#include <array>
#include <optional>
#include <string>

#include "app/web/lesson_code.h"

namespace {

std::array<char, 4096> link{};
std::string drawn;

}  // namespace

// Where the page writes the link, ended by a zero.
extern "C" EMSCRIPTEN_KEEPALIVE char* linkBuffer() {
    return link.data();
}

// The drawing of the link: its size in modules, a blank, its path; or "" for none.
extern "C" EMSCRIPTEN_KEEPALIVE const char* drawLink() {
    const std::optional<mirupot::QrDrawing> code = mirupot::qrDrawingOf(link.data());
    drawn = code ? std::to_string(code->size) + ' ' + code->darkPath : std::string();
    return drawn.c_str();
}
