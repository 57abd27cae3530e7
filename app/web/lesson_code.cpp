/*
 * Turns a text into the two parts of an SVG QR code, its size and one path. The library writes the
 * modules into a buffer, and each row is then scanned from left to right for runs of dark ones.
 * Both buffers are static and shared between calls, so two calls must not run at once.
 */
#include "app/web/lesson_code.h"

#include <array>
#include <cstdint>
#include <string>

#include "platform/web/html_text.h"
#include "qrcodegen.h"

namespace mirupot {

namespace {

constexpr int kQuietZone = 4;

}  // namespace

std::optional<QrDrawing> qrDrawingOf(std::string_view text) {
    static std::array<std::uint8_t, qrcodegen_BUFFER_LEN_MAX> code;
    static std::array<std::uint8_t, qrcodegen_BUFFER_LEN_MAX> work;
    const std::string terminated(text);
    // The encoder takes a C string and would stop at a NUL inside the text, leaving a code for
    // only part of it.
    if (terminated.find('\0') != std::string::npos) return std::nullopt;
    if (!qrcodegen_encodeText(terminated.c_str(), work.data(), code.data(), qrcodegen_Ecc_MEDIUM,
                              qrcodegen_VERSION_MIN, qrcodegen_VERSION_MAX, qrcodegen_Mask_AUTO,
                              true))
        return std::nullopt;
    const int modules = qrcodegen_getSize(code.data());
    QrDrawing drawing{modules + 2 * kQuietZone, {}};
    // Each run of dark modules in a row is one rectangle.
    for (int y = 0; y < modules; ++y) {
        for (int x = 0; x < modules;) {
            if (!qrcodegen_getModule(code.data(), x, y)) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < modules && qrcodegen_getModule(code.data(), x, y)) ++x;
            std::string& path = drawing.darkPath;
            // A run over columns 0 to 6 of row 0 becomes "M4 4h7v1h-7z".
            path += 'M';
            appendInt(path, start + kQuietZone);
            path += ' ';
            appendInt(path, y + kQuietZone);
            path += 'h';
            appendInt(path, x - start);
            path += "v1h-";
            appendInt(path, x - start);
            path += 'z';
        }
    }
    return drawing;
}

}  // namespace mirupot
