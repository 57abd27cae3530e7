/*
 * Reads the page's query string in JavaScript, parses the one parameter it accepts and falls back
 * to all nine when the request cannot be used. A fallback after a bad request is explained on the
 * console, while an address without parameters gets all nine silently.
 */
#include "platform/web/address_options.h"

#include <emscripten/emscripten.h>

#include <array>
#include <string>
#include <string_view>

#include "modes/times_table/parse_dan.h"

// clang-format off
// 0: nothing asked; 1: the dan value is in out; -1: something else asked.
EM_JS(int, js_address_dan, (char* out, int size), {
    const params = new URLSearchParams(location.search);
    const names = Array.from(params.keys());
    if (names.length == 0) return 0;
    if (names.length != 1 || names[0] != 'dan') return -1;
    stringToUTF8(params.get('dan'), out, size);
    return 1;
});

EM_JS(void, js_warn, (const char* message), { console.warn(UTF8ToString(message)); });
// clang-format on

namespace mirupot {

namespace {

constexpr std::string_view kHow = "give the 段 as digits 1 to 9, such as ?dan=2345 or ?dan=2,3,4,5";

void refuse(std::string_view what) {
    std::string message = "mirupot: ";
    message += what;
    message += ": ";
    message += kHow;
    message += "; all nine are played";
    js_warn(message.c_str());
}

}  // namespace

DanSet dansFromAddress() {
    // stringToUTF8 writes at most 64 bytes with the terminating zero, so a longer value is cut and
    // still ends properly.
    std::array<char, 64> value{};
    const int asked = js_address_dan(value.data(), static_cast<int>(value.size()));
    if (asked == 0) return DanSet::all();
    // A repeated name counts as two parameters, so ?dan=2&dan=3 ends here too.
    if (asked < 0) {
        refuse("the address asks for something other than ?dan=");
        return DanSet::all();
    }
    if (const auto dans = parseDan(std::string_view(value.data()))) return *dans;
    refuse(std::string("?dan=") + value.data() + " names no 段");
    return DanSet::all();
}

}  // namespace mirupot
