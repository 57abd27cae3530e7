/*
 * Linear searches of a window's controls: the first match wins, and the result points into the
 * vector.
 */
#include "platform/layout.h"

#include <algorithm>

namespace mirupot {

const ControlSpec* WindowLayout::find(Control control) const {
    const auto it =
        std::find_if(controls.begin(), controls.end(),
                     [control](const ControlSpec& spec) { return spec.control == control; });
    return it == controls.end() ? nullptr : &*it;
}

const ControlSpec* WindowLayout::findKey(char key) const {
    const auto it = std::find_if(controls.begin(), controls.end(),
                                 [key](const ControlSpec& spec) { return spec.key == key; });
    // Key 0 means no key, so it must not match the controls that have none.
    return key == 0 || it == controls.end() ? nullptr : &*it;
}

}  // namespace mirupot
