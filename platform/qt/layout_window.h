#pragma once

#include <QWidget>
#include <map>
#include <optional>

#include "platform/layout.h"
#include "platform/print_document.h"
#include "platform/qt/input_gate.h"
#include "platform/window_events.h"

class QAction;
class QMenuBar;
class QTimer;

namespace mirupot {

class DeferredPrintDialog;
class WindowSurface;

// One window built from its layout: the menu bar above a client area of the layout's size, the
// controls on it, and its timers. Clicks, menu commands, digit keys, ticks and the close box
// reach the game's events through the gate.
//
// The window may be resized: the client area, with every control, font, picture and figure on
// it, scales uniformly to the largest board that fits below the menu bar, centred on the
// window's back colour. F11 toggles fullscreen and Esc leaves it, which is such a resize.
class LayoutWindow : public QWidget {
    Q_OBJECT

  public:
    // Starts at that scale, at the layout's place on the screen scaled alike.
    LayoutWindow(const WindowLayout& layout, InputGate& gate, double scale);

    // The board's current scale: 1 is 15 twips a pixel.
    double scale() const { return scale_; }

    void setEvents(WindowEvents* events) { events_ = events; }

    // nullptr when the window has no such control (or it is a timer).
    QWidget* control(Control control) const;
    QTimer* timer(Control timer) const;
    QAction* menuAction(MenuItem item) const;
    WindowSurface& surface() const { return *surface_; }

    // 0 stops the timer; anything else (re)starts it with that interval.
    void setInterval(Control timer, int milliseconds);

    // What the window's print button prints, through the print dialog, at its press.
    void setPrintDocument(const PrintDocument& document) { printDocument_ = document; }
    // The dialog it prints through, which outlives the window.
    void setPrintDialog(DeferredPrintDialog& dialog) { printDialog_ = &dialog; }

    // From now on the frame may close the window: the program is ending.
    void allowClose() { closing_ = true; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void addControl(const ControlSpec& spec, const WindowLayout& layout, double scale);
    void addMenus(const WindowLayout& layout, QMenuBar& bar);
    // The action takes the item's mark and sends the game its command.
    QAction* commandAction(const MenuSpec& spec, QAction* action);
    void raiseWindowedControls(const WindowLayout& layout);
    void placeOnScreen(const WindowLayout& layout, double scale);
    int menuBarHeight() const;
    // Places the menu bar and the board for the window's size.
    void layOut();
    void setBoardScale(double scale);

    const WindowLayout& layout_;
    WindowId id_;
    double scale_;
    QMenuBar* bar_;
    InputGate& gate_;
    WindowEvents* events_ = nullptr;
    WindowSurface* surface_;
    std::map<Control, QWidget*> controls_;
    std::map<Control, QTimer*> timers_;
    std::map<MenuItem, QAction*> menus_;
    std::optional<PrintDocument> printDocument_;
    DeferredPrintDialog* printDialog_ = nullptr;
    bool closing_ = false;
};

}  // namespace mirupot
