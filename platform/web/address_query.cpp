#include "platform/web/address_query.h"

#include <emscripten/emscripten.h>

#include <string>

// clang-format off
// The UTF-8 length in bytes of the query (which == 0) or the address without it (which == 1).
EM_JS(int, js_address_length, (int which), {
    return lengthBytesUTF8(which ? location.href.split(/[?#]/)[0] : location.search);
});

// Copies it whole into out, which holds its length and a terminating zero.
EM_JS(void, js_address_part, (int which, char* out, int size), {
    stringToUTF8(which ? location.href.split(/[?#]/)[0] : location.search, out, size);
});

EM_JS(void, js_warn, (const char* message), { console.warn(UTF8ToString(message)); });
EM_JS(void, js_tell, (const char* message), { console.log(UTF8ToString(message)); });
// clang-format on

namespace mirupot {

namespace {

std::string addressPart(int which) {
    // The length is known, so a part with a zero byte stays whole too.
    const int length = js_address_length(which);
    std::string value(static_cast<std::size_t>(length) + 1, '\0');
    js_address_part(which, value.data(), length + 1);
    value.resize(static_cast<std::size_t>(length));
    return value;
}

}  // namespace

PageAddress pageAddress() {
    return {addressPart(0), addressPart(1)};
}

void warnOnConsole(std::string_view message) {
    js_warn(std::string(message).c_str());
}

void tellOnConsole(std::string_view message) {
    js_tell(std::string(message).c_str());
}

}  // namespace mirupot
