#pragma once

#include <QWidget>
#include <map>

#include "platform/layout.h"
#include "platform/qt/input_gate.h"
#include "platform/window_events.h"

class QAction;
class QMenuBar;
class QTimer;

namespace mirupot {

class WindowSurface;

// One window built from its layout: the menu bar above a client area of the layout's size, the
// controls on it, and its timers. Clicks, menu commands, ticks and the close box reach the
// game's events through the gate.
class LayoutWindow : public QWidget {
    Q_OBJECT

  public:
    LayoutWindow(const WindowLayout& layout, InputGate& gate, double scale);

    void setEvents(WindowEvents* events) { events_ = events; }

    // nullptr when the window has no such control (or it is a timer).
    QWidget* control(Control control) const;
    QTimer* timer(Control timer) const;
    QAction* menuAction(MenuItem item) const;
    WindowSurface& surface() const { return *surface_; }

    // 0 stops the timer; anything else (re)starts it with that interval.
    void setInterval(Control timer, int milliseconds);

    // From now on the frame may close the window: the program is ending.
    void allowClose() { closing_ = true; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void addControl(const ControlSpec& spec, const WindowLayout& layout, double scale);
    void addMenus(const WindowLayout& layout, QMenuBar& bar);
    void raiseWindowedControls(const WindowLayout& layout);
    void placeOnScreen(const WindowLayout& layout, double scale);

    WindowId id_;
    InputGate& gate_;
    WindowEvents* events_ = nullptr;
    WindowSurface* surface_;
    std::map<Control, QWidget*> controls_;
    std::map<Control, QTimer*> timers_;
    std::map<MenuItem, QAction*> menus_;
    bool closing_ = false;
};

}  // namespace mirupot
