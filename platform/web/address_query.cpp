#include "platform/web/address_query.h"

#include <emscripten/emscripten.h>

#include <string>

// clang-format off
EM_JS(int, js_parameter_count, (), {
    return Array.from(new URLSearchParams(location.search).keys()).length;
});

EM_JS(int, js_dan_count, (), { return new URLSearchParams(location.search).getAll('dan').length; });

// The UTF-8 length in bytes of the index-th value of dan.
EM_JS(int, js_dan_length, (int index), {
    return lengthBytesUTF8(new URLSearchParams(location.search).getAll('dan')[index]);
});

// Copies it whole into out, which holds its length and a terminating zero.
EM_JS(void, js_dan_value, (int index, char* out, int size), {
    stringToUTF8(new URLSearchParams(location.search).getAll('dan')[index], out, size);
});

EM_JS(void, js_warn, (const char* message), { console.warn(UTF8ToString(message)); });
// clang-format on

namespace mirupot {

PageAddress pageAddress() {
    PageAddress address;
    address.parameters = js_parameter_count();
    const int dans = js_dan_count();
    for (int i = 0; i < dans; ++i) {
        // The length is known, so a value with a zero byte (?dan=%00) stays whole too.
        const int length = js_dan_length(i);
        std::string value(static_cast<std::size_t>(length) + 1, '\0');
        js_dan_value(i, value.data(), length + 1);
        value.resize(static_cast<std::size_t>(length));
        address.dans.push_back(std::move(value));
    }
    return address;
}

void warnOnConsole(std::string_view message) {
    js_warn(std::string(message).c_str());
}

}  // namespace mirupot
