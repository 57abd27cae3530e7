/*
 * Turns the start-up arguments into either options or a refusal text. One pass over the arguments
 * takes both spellings of --dan, passes the digits to parseDan and returns at the first argument
 * it cannot accept. With no arguments the StartOptions defaults go back unchanged.
 */
#include "app/command_line.h"

#include <utility>

#include "modes/times_table/parse_dan.h"

namespace mirupot {

namespace {

constexpr std::string_view kDan = "--dan";
constexpr std::string_view kDanEquals = "--dan=";

CommandLine refused(std::string why) {
    return {std::nullopt, std::move(why)};
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string_view>& arguments) {
    StartOptions options;
    bool danGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        std::string_view digits;
        if (argument == kDan) {
            if (i + 1 == arguments.size()) return refused("--dan needs the 段 as digits 1 to 9");
            // Steps past the value as well: in "--dan 23" i goes from 0 to 1, so "23" is not then
            // read as an argument itself.
            digits = arguments[++i];
        } else if (argument.substr(0, kDanEquals.size()) == kDanEquals) {
            digits = argument.substr(kDanEquals.size());
        } else {
            return refused("unknown argument: " + std::string(argument));
        }
        // One flag serves both spellings, so "--dan 2 --dan=3" is refused too.
        if (danGiven) return refused("--dan is given more than once");
        danGiven = true;
        const std::optional<DanSet> dans = parseDan(digits);
        if (!dans) {
            return refused("--dan takes digits 1 to 9, optionally separated by commas, not \"" +
                           std::string(digits) + "\"");
        }
        options.dans = *dans;
    }
    return {options, {}};
}

}  // namespace mirupot
