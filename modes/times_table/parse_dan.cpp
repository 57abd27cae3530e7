#include "modes/times_table/parse_dan.h"

#include <cstddef>

namespace mirupot {

namespace {

// What a Japanese keyboard types with the input method on: the full-width digits U+FF11 to
// U+FF19 and comma U+FF0C, three bytes each in UTF-8.
constexpr char kFullWidthLead0 = '\xEF';
constexpr char kFullWidthLead1 = '\xBC';
constexpr unsigned char kFullWidthOne = 0x91;
constexpr unsigned char kFullWidthNine = 0x99;
constexpr unsigned char kFullWidthComma = 0x8C;

}  // namespace

std::optional<DanSet> parseDan(std::string_view text) {
    DanSet dans;
    bool digitExpected = true;  // at the start and after a comma
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == kFullWidthLead0 && i + 2 < text.size() && text[i + 1] == kFullWidthLead1) {
            const auto last = static_cast<unsigned char>(text[i + 2]);
            if (last >= kFullWidthOne && last <= kFullWidthNine) {
                c = static_cast<char>('1' + (last - kFullWidthOne));
                i += 2;
            } else if (last == kFullWidthComma) {
                c = ',';
                i += 2;
            }
        }
        if (c >= '1' && c <= '9') {
            dans = dans.with(c - '0');
            digitExpected = false;
        } else if (c == ',' && !digitExpected) {
            digitExpected = true;
        } else {
            return std::nullopt;
        }
    }
    if (digitExpected) return std::nullopt;
    return dans;
}

}  // namespace mirupot
