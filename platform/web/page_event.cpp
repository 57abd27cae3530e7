/*
 * Writes the event kinds and shifts as a JavaScript object literal, taken from the constants
 * decodePageEvent uses, so that both sides agree on the packing.
 */
#include "platform/web/page_event.h"

namespace mirupot {

std::string pageEventsJs() {
    const auto field = [](std::string_view name, int value) {
        return std::string(name) + ": " + std::to_string(value);
    };
    // Begins {CLICK: 1, MENU: 2. A kind added to PageEventKind needs its field here too.
    return "{" + field("CLICK", static_cast<int>(PageEventKind::Click)) + ", " +
           field("MENU", static_cast<int>(PageEventKind::Menu)) + ", " +
           field("TICK", static_cast<int>(PageEventKind::Tick)) + ", " +
           field("CHOOSE", static_cast<int>(PageEventKind::Choose)) + ", " +
           field("PANEL_OPENED", static_cast<int>(PageEventKind::PanelOpened)) + ", " +
           field("PANEL_CHANGED", static_cast<int>(PageEventKind::PanelChanged)) + ", " +
           field("kindShift", kPageEventKindShift) + ", " +
           field("windowShift", kPageEventWindowShift) + "}";
}

}  // namespace mirupot
