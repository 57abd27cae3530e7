#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mirupot {

// A text as a QR code (error correction M at least), drawn as SVG: a square of `size` modules,
// the code with its quiet zone of four modules all round, and one path of its dark modules, each
// a unit square in those coordinates.
struct QrDrawing {
    int size = 0;
    std::string darkPath;
};
// nullopt when the text is too long for any QR code.
std::optional<QrDrawing> qrDrawingOf(std::string_view text);

}  // namespace mirupot
