#pragma once

#include <cstdint>
#include <string>

namespace mirupot {

// A colour as the layouts write it, &H00BBGGRR: red in the low byte. The two values with the
// high bit set are the system colours for window background and window text.
struct Colour {
    std::uint32_t value;
    constexpr bool isSystem() const { return (value & 0x80000000u) != 0; }
    constexpr int red() const { return static_cast<int>(value & 0xFF); }
    constexpr int green() const { return static_cast<int>((value >> 8) & 0xFF); }
    constexpr int blue() const { return static_cast<int>((value >> 16) & 0xFF); }
    friend constexpr bool operator==(Colour, Colour) = default;
};

namespace colours {
constexpr Colour Black{0x00000000};
constexpr Colour White{0x00FFFFFF};
constexpr Colour Red{0x000000FF};
constexpr Colour Green{0x0000FF00};
constexpr Colour Blue{0x00FF0000};
constexpr Colour Yellow{0x0000FFFF};
constexpr Colour Cyan{0x00FFFF00};
constexpr Colour Magenta{0x00FF00FF};
constexpr Colour LightGreen{0x0080FF80};
constexpr Colour WindowBackground{0x80000005};
constexpr Colour WindowText{0x80000008};
}  // namespace colours

// "&H000000FF": how a colour reads in the journal and in test messages.
std::string colourName(Colour colour);

}  // namespace mirupot
