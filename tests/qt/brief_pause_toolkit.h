/*
 * Lets a whole match run in a test in little real time by standing between the game and another
 * WindowToolkit. The calls are passed on to the wrapped toolkit, which holds all window state;
 * only pause() and setInterval() alter a value on the way. Event handlers are registered directly
 * with the wrapped toolkit, so its events reach them without passing through here.
 */
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/window_toolkit.h"

namespace mirupot::testing {

// Hands everything to the real toolkit, but no pause inside a handler lasts longer than
// longestPauseMs. Form7 pauses after every spoken answer: 81 answers would hold a whole match for
// more than a minute of real time. Timers may run timerSpeedUp times as fast, as the computer's
// pace through a whole match would otherwise take minutes.
class BriefPauseToolkit : public WindowToolkit {
  public:
    // The wrapped toolkit is not owned and must outlive this object. timerSpeedUp is a divisor and
    // must be at least 1; the default of 1 leaves positive intervals as they are.
    BriefPauseToolkit(WindowToolkit& real, int longestPauseMs, int timerSpeedUp = 1)
        : real_(real), longestPauseMs_(longestPauseMs), timerSpeedUp_(timerSpeedUp) {}

    void build(WindowId window) override { real_.build(window); }
    bool isBuilt(WindowId window) const override { return real_.isBuilt(window); }
    void setEvents(WindowId window, WindowEvents* events) override {
        real_.setEvents(window, events);
    }
    void show(WindowId window) override { real_.show(window); }
    void hide(WindowId window) override { real_.hide(window); }

    void setCaption(WindowId window, Control label, std::string_view text) override {
        real_.setCaption(window, label, text);
    }
    void setBackColor(WindowId window, Control label, Colour colour) override {
        real_.setBackColor(window, label, colour);
    }
    void setVisible(WindowId window, Control control, bool visible) override {
        real_.setVisible(window, control, visible);
    }
    void setText(WindowId window, Control textBox, std::string_view text) override {
        real_.setText(window, textBox, text);
    }
    void copyPicture(WindowId window, Control source, Control target) override {
        real_.copyPicture(window, source, target);
    }
    // With a speed-up of 20, an interval of 1000 becomes 50. One of 5 would be cut to 0 by the
    // integer division and is raised to 1, so a positive interval stays positive. Zero and
    // negative intervals are passed on as 0.
    void setInterval(WindowId window, Control timer, int milliseconds) override {
        real_.setInterval(window, timer,
                          milliseconds > 0 ? std::max(1, milliseconds / timerSpeedUp_) : 0);
    }
    void setMenuChecked(WindowId window, MenuItem item, bool checked) override {
        real_.setMenuChecked(window, item, checked);
    }
    void setMenuEnabled(WindowId window, MenuItem item, bool enabled) override {
        real_.setMenuEnabled(window, item, enabled);
    }
    void setItems(WindowId window, Control list, std::span<const std::string> items) override {
        real_.setItems(window, list, items);
    }

    void setPrintDocument(WindowId window, const PrintDocument& document) override {
        real_.setPrintDocument(window, document);
    }
    void setEnabled(WindowId window, Control button, bool enabled) override {
        real_.setEnabled(window, button, enabled);
    }
    void showPress(WindowId window, Control button) override { real_.showPress(window, button); }

    void cls(WindowId window) override { real_.cls(window); }
    void line(WindowId window, const Figure& figure) override { real_.line(window, figure); }

    // Only longer pauses are cut: with a limit of 50, a pause of 800 lasts 50 and one of 30 stays
    // 30.
    void pause(int milliseconds) override { real_.pause(std::min(milliseconds, longestPauseMs_)); }

    std::string programDirectory() const override { return real_.programDirectory(); }
    bool changeDirectory(const std::string& directory) override {
        return real_.changeDirectory(directory);
    }
    void endProgram() override { real_.endProgram(); }

  private:
    WindowToolkit& real_;
    int longestPauseMs_;
    int timerSpeedUp_;
};

}  // namespace mirupot::testing
