#pragma once

#include <QColor>
#include <QWidget>
#include <vector>

#include "platform/figure.h"

namespace mirupot {

// A window's client area: its back colour and the figures drawn on it with Line, kept until Cls
// and painted beneath the controls, so they come back whenever the window is repainted.
class WindowSurface : public QWidget {
    Q_OBJECT

  public:
    WindowSurface(QColor back, double scale, QWidget* parent);

    // Figures are kept in twips and drawn at the board's scale.
    void setScale(double scale);
    double scale() const { return scale_; }

    void add(const Figure& figure);
    void clear();
    const std::vector<Figure>& figures() const { return figures_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor back_;
    double scale_;
    std::vector<Figure> figures_;
};

}  // namespace mirupot
