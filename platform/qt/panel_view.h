#pragma once

#include <QFrame>

class QAbstractButton;

namespace mirupot {

// A panel over the board: a dialog for screen readers, named by its heading. Esc presses its
// button; shown, it hands the keyboard focus to its first control that takes it.
class PanelView : public QFrame {
    Q_OBJECT

  public:
    explicit PanelView(QWidget* parent);

    // The button Esc presses.
    void setCancelButton(QAbstractButton* button) { cancel_ = button; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    QAbstractButton* cancel_ = nullptr;
};

}  // namespace mirupot
