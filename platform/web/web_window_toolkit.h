#pragma once

#include <array>
#include <string>

#include "platform/window_toolkit.h"

namespace mirupot {

// The game's windows as panels of one page, built from the layouts (window_html). Calls go
// straight to the page; events come back through the event loop (event_loop.h), one at a time.
class WebWindowToolkit : public WindowToolkit {
  public:
    void build(WindowId window) override;
    bool isBuilt(WindowId window) const override;
    void setEvents(WindowId window, WindowEvents* events) override;
    void show(WindowId window) override;
    void hide(WindowId window) override;

    void setCaption(WindowId window, Control label, std::string_view text) override;
    void setBackColor(WindowId window, Control label, Colour colour) override;
    void setVisible(WindowId window, Control control, bool visible) override;
    void setText(WindowId window, Control textBox, std::string_view text) override;
    void copyPicture(WindowId window, Control source, Control target) override;
    void setInterval(WindowId window, Control timer, int milliseconds) override;
    void setMenuChecked(WindowId window, MenuItem item, bool checked) override;
    void setMenuEnabled(WindowId window, MenuItem item, bool enabled) override;
    void setItems(WindowId window, Control list, std::span<const std::string> items) override;
    void setPrintDocument(WindowId window, const PrintDocument& document) override;
    void setEnabled(WindowId window, Control button, bool enabled) override;
    void showPress(WindowId window, Control button) override;

    void cls(WindowId window) override;
    void line(WindowId window, const Figure& figure) override;

    void pause(int milliseconds) override;

    // The sounds' directory of the site, relative to the page.
    std::string programDirectory() const override { return "sounds"; }
    // A page has no working directory; every sound is played by its full path anyway.
    bool changeDirectory(const std::string& /*directory*/) override { return true; }
    // Shows the closing screen: a tab cannot close itself.
    void endProgram() override;

    // nullptr while the window is not built or has no handler.
    WindowEvents* events(WindowId window) const;
    bool ended() const { return ended_; }

  private:
    struct Window {
        bool built = false;
        WindowEvents* events = nullptr;
    };

    std::array<Window, kWindowNumbers> windows_{};
    bool ended_ = false;
};

}  // namespace mirupot
