#pragma once

#include <optional>
#include <string_view>

#include "modes/times_table/dan_set.h"

namespace mirupot {

// The 段 a teacher names on the command line (--dan 2345) or in the browser's address
// (?dan=2345): the digits 1 to 9, each a 段, optionally separated by single commas ("2,3,4,5"),
// half- or full-width ("２，３", UTF-8) in any mix. A digit may be repeated. Anything else, the
// empty text included, gives nullopt.
std::optional<DanSet> parseDan(std::string_view text);

}  // namespace mirupot
