#include "modes/times_table/parse_dan.h"

namespace mirupot {

std::optional<DanSet> parseDan(std::string_view text) {
    DanSet dans;
    bool digitExpected = true;  // at the start and after a comma
    for (const char c : text) {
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
