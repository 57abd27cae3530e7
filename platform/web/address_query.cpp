#include "platform/web/address_query.h"

#include <emscripten/emscripten.h>

#include <array>
#include <string>

// clang-format off
// The number of parameters; the value of dan, when it is one of them, is in out.
EM_JS(int, js_address, (char* out, int size, int* hasDan), {
    const params = new URLSearchParams(location.search);
    const names = Array.from(params.keys());
    HEAP32[hasDan >> 2] = params.has('dan') ? 1 : 0;
    if (params.has('dan')) stringToUTF8(params.get('dan'), out, size);
    return names.length;
});

EM_JS(void, js_warn, (const char* message), { console.warn(UTF8ToString(message)); });
// clang-format on

namespace mirupot {

PageAddress pageAddress() {
    std::array<char, 64> value{};
    int hasDan = 0;
    PageAddress address;
    address.parameters = js_address(value.data(), static_cast<int>(value.size()), &hasDan);
    if (hasDan != 0) address.dan = std::string(value.data());
    return address;
}

void warnOnConsole(std::string_view message) {
    js_warn(std::string(message).c_str());
}

}  // namespace mirupot
