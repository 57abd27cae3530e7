#pragma once

#include <cstdint>
#include <string>

#include "platform/control.h"

namespace mirupot {

// What the page's listeners hand to the program, one at a time, packed into one int:
// kind << 24 | window << 16 | detail, where detail is a control key (see controlKey) for clicks
// and ticks, the menu item for menu commands, and a List's number << 8 | the line for a choice.
// The page's own panel (page_panel.h) hands over its opening and, changed, its choices as its
// detail. page.js gets its packing from pageEventsJs().
enum class PageEventKind : std::uint8_t {
    None = 0,
    Click = 1,
    Menu = 2,
    Tick = 3,
    Choose = 4,
    PanelOpened = 5,
    PanelChanged = 6,
};

inline constexpr int kPageEventKindShift = 24;
inline constexpr int kPageEventWindowShift = 16;

struct PageEvent {
    PageEventKind kind = PageEventKind::None;
    WindowId window = WindowId::Form1;
    int detail = 0;
};

// A control as the page knows it: kind << 8 | number.
constexpr int controlKey(Control control) {
    return static_cast<int>(control.kind) << 8 | control.number;
}

constexpr Control controlOfKey(int key) {
    return {static_cast<ControlKind>(key >> 8 & 0xFF), static_cast<std::int16_t>(key & 0xFF)};
}

constexpr PageEvent decodePageEvent(int packed) {
    return {static_cast<PageEventKind>(packed >> kPageEventKindShift & 0xFF),
            static_cast<WindowId>(packed >> kPageEventWindowShift & 0xFF), packed & 0xFFFF};
}

// The same for page.js, as a JavaScript object: CLICK, MENU, TICK, CHOOSE, PANEL_OPENED,
// PANEL_CHANGED, kindShift, windowShift.
std::string pageEventsJs();

}  // namespace mirupot
