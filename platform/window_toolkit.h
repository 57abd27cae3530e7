#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/control.h"
#include "platform/figure.h"
#include "platform/print_document.h"
#include "platform/window_events.h"

namespace mirupot {

// Everything the game does to its windows. The game sets state and never reads it back.
class WindowToolkit {
  public:
    virtual ~WindowToolkit() = default;

    // Builds the window from its layout; does nothing when it is built already.
    virtual void build(WindowId window) = 0;
    virtual bool isBuilt(WindowId window) const = 0;
    // Where the window's clicks, menu commands, ticks and close requests go.
    virtual void setEvents(WindowId window, WindowEvents* events) = 0;
    virtual void show(WindowId window) = 0;
    virtual void hide(WindowId window) = 0;

    // Label caption.
    virtual void setCaption(WindowId window, Control label, std::string_view text) = 0;
    virtual void setBackColor(WindowId window, Control label, Colour colour) = 0;
    // Label, Image, CommandButton, Line or Panel control. A panel shown takes the keyboard
    // focus; hidden, it gives it back to the window.
    virtual void setVisible(WindowId window, Control control, bool visible) = 0;
    // TextBox text.
    virtual void setText(WindowId window, Control textBox, std::string_view text) = 0;
    // The target picture box shows the source's picture from then on.
    virtual void copyPicture(WindowId window, Control source, Control target) = 0;
    // 0 stops the timer.
    virtual void setInterval(WindowId window, Control timer, int milliseconds) = 0;
    // The check mark of a checkable menu item. Choosing such an item changes no mark by itself:
    // the game decides, and states every mark it keeps or changes with this call.
    virtual void setMenuChecked(WindowId window, MenuItem item, bool checked) = 0;
    // A disabled menu item shows greyed and cannot be chosen.
    virtual void setMenuEnabled(WindowId window, MenuItem item, bool enabled) = 0;
    // A List's lines, top to bottom; none shows the list's own text.
    virtual void setItems(WindowId window, Control list, std::span<const std::string> items) = 0;
    // A CommandButton disabled shows greyed, takes no click and no key, and a screen reader
    // hears it as unavailable. A press made while it is disabled is dropped, not kept for later.
    virtual void setEnabled(WindowId window, Control button, bool enabled) = 0;
    // The button looks pressed for a moment, as under a finger, enabled or not, and a screen
    // reader hears its name, politely: a press the computer makes.
    virtual void showPress(WindowId window, Control button) = 0;

    // What the window's print button (ControlSpec::prints) prints from now on. The press itself
    // prints it, through the platform's print dialog or the browser's print: a browser prints
    // only from inside the press, which the game hears of only later.
    virtual void setPrintDocument(WindowId window, const PrintDocument& document) = 0;

    // Erases every figure drawn on the window.
    virtual void cls(WindowId window) = 0;
    virtual void line(WindowId window, const Figure& figure) = 0;

    // A wait inside a handler: the windows keep painting, input waits until it is over.
    virtual void pause(int milliseconds) = 0;

    virtual std::string programDirectory() const = 0;
    // Returns false when the directory cannot be entered; the caller may go on regardless.
    virtual bool changeDirectory(const std::string& directory) = 0;
    virtual void endProgram() = 0;
};

}  // namespace mirupot
