/*
 * Builds markup by appending to a string the caller owns, so many small pieces grow one buffer.
 * The attribute writers put a space before the name, so calls can follow a tag name or one another
 * directly.
 */
#include "platform/web/html_text.h"

#include <array>
#include <cstdlib>

namespace mirupot {

namespace {

constexpr int kTwipsPerPixel = 15;

}  // namespace

void appendEscaped(std::string& out, std::string_view text) {
    // Goes byte by byte: the bytes of a multi-byte UTF-8 character are all 0x80 or above, so none
    // is mistaken for one of these four.
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
}

void appendAttribute(std::string& out, std::string_view name, std::string_view value) {
    out += ' ';
    out += name;
    out += "=\"";
    appendEscaped(out, value);
    out += '"';
}

void appendIntAttribute(std::string& out, std::string_view name, long value) {
    out += ' ';
    out += name;
    out += "=\"";
    appendInt(out, value);
    out += '"';
}

void appendInt(std::string& out, long value) {
    if (value < 0) {
        out += '-';
        value = -value;
    }
    std::array<char, 24> digits{};
    std::size_t n = 0;
    // Digits come out last first and are then read backwards; the body runs once even for 0, which
    // gives "0".
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (n > 0) out += digits[--n];
}

void appendHundredths(std::string& out, long hundredths) {
    if (hundredths < 0) {
        out += '-';
        hundredths = -hundredths;
    }
    appendInt(out, hundredths / 100);
    const long fraction = hundredths % 100;
    if (fraction == 0) return;
    out += '.';
    out += static_cast<char>('0' + fraction / 10);
    // 1605 gives "16.05", 1650 gives "16.5".
    if (fraction % 10 != 0) out += static_cast<char>('0' + fraction % 10);
}

void appendPixels(std::string& out, int twips) {
    // Rounds to the nearest hundredth by adding half the divisor: 247 twips give 49415 / 30 =
    // 1647, "16.47". The sign is put back afterwards, so both signs round alike.
    const long rounded = (std::labs(twips) * 100L * 2 + kTwipsPerPixel) / (2 * kTwipsPerPixel);
    appendHundredths(out, twips < 0 ? -rounded : rounded);
}

std::string cssColour(Colour colour) {
    // Before the isSystem test, which would turn the background black.
    if (colour == colours::WindowBackground) colour = colours::White;
    if (colour.isSystem()) colour = colours::Black;
    constexpr std::string_view hex = "0123456789abcdef";
    std::string css = "#";
    for (const int channel : {colour.red(), colour.green(), colour.blue()}) {
        css += hex[static_cast<std::size_t>(channel >> 4)];
        css += hex[static_cast<std::size_t>(channel & 15)];
    }
    return css;
}

}  // namespace mirupot
