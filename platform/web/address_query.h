#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mirupot {

// What the page's address asks for (location.search).
struct PageAddress {
    int parameters = 0;
    std::vector<std::string> dans;  // the value of each ?dan=, in order
};
PageAddress pageAddress();

// A line on the browser's console.
void warnOnConsole(std::string_view message);

}  // namespace mirupot
