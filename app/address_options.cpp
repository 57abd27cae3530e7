#include "app/address_options.h"

#include <string_view>

#include "modes/times_table/parse_dan.h"

namespace mirupot {

namespace {

constexpr std::string_view kHow = "give the 段 as digits 1 to 9, such as ?dan=2345 or ?dan=2,3,4,5";

AddressOptions refuse(std::string_view what) {
    std::string message = "mirupot: ";
    message += what;
    message += ": ";
    message += kHow;
    message += "; all nine are played";
    return {StartOptions{}, message};
}

}  // namespace

AddressOptions readAddress(int parameters, const std::optional<std::string>& dan) {
    if (parameters == 0) return {};
    if (parameters != 1 || !dan) return refuse("the address asks for something other than ?dan=");
    if (const auto dans = parseDan(*dan)) return {StartOptions{*dans}, {}};
    return refuse("?dan=" + *dan + " names no 段");
}

}  // namespace mirupot
