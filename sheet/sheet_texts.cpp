#include "sheet/sheet_texts.h"

#include "platform/layout.h"

namespace mirupot {

namespace {

constexpr std::string_view kBlanks[] = {" ", "　"};

std::string_view trimmed(std::string_view text) {
    for (bool trimming = true; trimming;) {
        trimming = false;
        for (const std::string_view blank : kBlanks) {
            while (text.substr(0, blank.size()) == blank) {
                text.remove_prefix(blank.size());
                trimming = true;
            }
            while (text.size() >= blank.size() &&
                   text.substr(text.size() - blank.size()) == blank) {
                text.remove_suffix(blank.size());
                trimming = true;
            }
        }
    }
    return text;
}

}  // namespace

std::string kindCaption(GameMode mode) {
    const ControlSpec* button = layoutOf(WindowId::Form1).find(kindOf(mode).menuButton);
    return button == nullptr ? std::string() : std::string(trimmed(button->text));
}

std::string wideNumber(int value) {
    // U+FF10 FULLWIDTH DIGIT ZERO is EF BC 90 in UTF-8; the nine after it follow in order.
    const std::string digits = std::to_string(value);
    std::string wide;
    for (const char digit : digits) {
        wide += "\xEF\xBC";
        wide += static_cast<char>(0x90 + (digit - '0'));
    }
    return wide;
}

std::string circledNumber(int number) {
    // U+2460 CIRCLED DIGIT ONE is E2 91 A0; ⑳ (U+2473) is E2 91 B3.
    std::string circled = "\xE2\x91";
    circled += static_cast<char>(0xA0 + (number - 1));
    return circled;
}

}  // namespace mirupot
