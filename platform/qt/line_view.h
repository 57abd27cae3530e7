#pragma once

#include <QColor>
#include <QPoint>
#include <QWidget>

namespace mirupot {

// A Line control: a one-pixel line between two points of the window, as a widget of its own so
// that it can be shown and hidden.
class LineView : public QWidget {
    Q_OBJECT

  public:
    // The points are in pixels of the window's client area.
    LineView(QPoint from, QPoint to, QColor colour, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPoint from_, to_;  // in the widget's own coordinates
    QColor colour_;
};

}  // namespace mirupot
