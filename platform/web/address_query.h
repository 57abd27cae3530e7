#pragma once

#include <string>
#include <string_view>

namespace mirupot {

// The page's own address.
struct PageAddress {
    std::string query;  // location.search, as it stands there: "?dan=7", or empty
    std::string base;   // the address without its query and fragment
};
PageAddress pageAddress();

// A line on the browser's console.
void warnOnConsole(std::string_view message);
void tellOnConsole(std::string_view message);

}  // namespace mirupot
