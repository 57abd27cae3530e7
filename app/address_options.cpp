#include "app/address_options.h"

#include <cstddef>
#include <string_view>

#include "modes/times_table/parse_dan.h"

namespace mirupot {

namespace {

constexpr std::string_view kHow = "give the 段 as digits 1 to 9, such as ?dan=2345 or ?dan=2,3,4,5";
// Of a longer value, the console shows this many bytes.
constexpr std::size_t kShownBytes = 80;

AddressOptions refuse(std::string_view what) {
    std::string message = "mirupot: ";
    message += what;
    message += ": ";
    message += kHow;
    message += "; all nine are played";
    return {StartOptions{}, message};
}

// The value as it would stand in the address: control characters and blanks percent-encoded,
// so that each shows on the console.
std::string asInAddress(std::string_view value) {
    constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string shown;
    for (const char c : value.substr(0, kShownBytes)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F) {
            shown += '%';
            shown += kHex[byte >> 4];
            shown += kHex[byte & 0xF];
        } else {
            shown += c;
        }
    }
    if (value.size() > kShownBytes) shown += "…";
    return shown;
}

}  // namespace

AddressOptions readAddress(int parameters, const std::vector<std::string>& dans) {
    if (parameters == 0) return {};
    if (parameters > static_cast<int>(dans.size()))
        return refuse("the address asks for something other than ?dan=");
    if (dans.size() > 1) {
        return refuse("?dan= is given " + std::to_string(dans.size()) +
                      " times; give it once, with every 段 in it");
    }
    if (const auto chosen = parseDan(dans.front())) return {StartOptions{.dans = *chosen}, {}};
    return refuse("?dan=" + asInAddress(dans.front()) + " names no 段");
}

}  // namespace mirupot
