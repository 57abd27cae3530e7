#pragma once

#include <QColor>
#include <QPoint>
#include <QWidget>

class QPainter;

namespace mirupot {

// A straight line between two points in twips of the client area, as thick as a one-pixel line
// of the unscaled board grows. The painter's origin is the client area's top-left corner.
void paintTwipsLine(QPainter& painter, QPoint from, QPoint to, QColor colour, double scale);

// A Line control: a line between two points of the window, as a widget of its own so that it
// can be shown and hidden.
class LineView : public QWidget {
    Q_OBJECT

  public:
    // The points are in twips of the window's client area.
    LineView(QPoint from, QPoint to, QColor colour, QWidget* parent);

    // Takes the place and thickness the line has on a board of that scale.
    void setScale(double scale);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPoint from_, to_;
    QColor colour_;
    double scale_ = 1;
};

}  // namespace mirupot
