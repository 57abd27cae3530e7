#pragma once

#include <string_view>

#include "platform/layout.h"

namespace mirupot {

// What a screen reader calls the control; empty where its own text says enough.
inline std::string_view accessibleNameOf(const ControlSpec& /*spec*/) {
    return {};
}

}  // namespace mirupot
