#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mirupot {

// What the page's address asks for (location.search).
struct PageAddress {
    int parameters = 0;
    std::optional<std::string> dan;  // the value of ?dan=
};
PageAddress pageAddress();

// A line on the browser's console.
void warnOnConsole(std::string_view message);

}  // namespace mirupot
