#pragma once

namespace mirupot {

// A panel of the page's own, which no window's layout holds: opened by a menu item only the page
// has (MenuSpec::pageOnly), it hears of that and of each change of its choices through the same
// queue as the windows, one event at a time, and answers through page_calls.h.
class PagePanel {
  public:
    virtual ~PagePanel() = default;
    virtual void opened() = 0;
    // choices: as the panel's markup packs them.
    virtual void changed(int choices) = 0;
};

}  // namespace mirupot
