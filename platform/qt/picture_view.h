#pragma once

#include <QColor>
#include <QWidget>
#include <optional>

#include "platform/picture_id.h"

namespace mirupot {

// An Image or a PictureBox: its SVG picture drawn at the picture's own size, scaled with the
// board, from the top-left corner, rendered for the board's scale and the screen's pixel ratio
// rather than stretched from a bitmap. A PictureBox fills its back colour first; an Image lets
// the window show around its picture.
class PictureView : public QWidget {
    Q_OBJECT

  public:
    PictureView(PictureId picture, std::optional<QColor> back, double scale, QWidget* parent);

    PictureId picture() const { return picture_; }
    void setPicture(PictureId picture);
    void setScale(double scale);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    PictureId picture_ = PictureId::None;
    std::optional<QColor> back_;
    double scale_;
};

}  // namespace mirupot
