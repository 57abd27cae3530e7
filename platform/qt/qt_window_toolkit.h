#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/deferred_print_dialog.h"
#include "platform/qt/input_gate.h"
#include "platform/window_toolkit.h"

class QAction;
class QTimer;
class QWidget;

namespace mirupot {

class LayoutWindow;

// The game's windows as Qt widgets, built from the layouts. Every event reaches the game through
// one InputGate, so no handler is entered while another runs.
class QtWindowToolkit : public WindowToolkit {
  public:
    // Every window starts at that board scale (1: 15 twips a pixel); see initialScale.
    explicit QtWindowToolkit(double scale = 1);
    ~QtWindowToolkit() override;
    QtWindowToolkit(const QtWindowToolkit&) = delete;
    QtWindowToolkit& operator=(const QtWindowToolkit&) = delete;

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

    std::string programDirectory() const override;
    bool changeDirectory(const std::string& directory) override;
    void endProgram() override;

    // What the Qt tests look at; nullptr (or no figures) while the window is not built.
    QWidget* windowWidget(WindowId window) const;
    // The client area, beneath the menu bar, that the layouts' places count from.
    QWidget* clientArea(WindowId window) const;
    QWidget* control(WindowId window, Control control) const;
    QTimer* timer(WindowId window, Control timer) const;
    QAction* menuAction(WindowId window, MenuItem item) const;
    const std::vector<Figure>& figures(WindowId window) const;
    // The gate every event passes; app start-up may run its first handler through it too.
    InputGate& gate() { return gate_; }
    // What every window's print button prints through.
    DeferredPrintDialog& printDialog() { return printDialog_; }

  private:
    LayoutWindow* window(WindowId window) const;
    template <typename Widget>
    Widget* widget(WindowId window, Control control) const;

    // The scale windows start at; each then follows its own frame.
    double scale_;
    // Looked up once: every sound is played by a path in it.
    mutable std::optional<std::string> programDirectory_;
    InputGate gate_;
    // Before the windows, so that it outlives them.
    DeferredPrintDialog printDialog_;
    std::array<std::unique_ptr<LayoutWindow>, kWindowNumbers> windows_;
};

}  // namespace mirupot
