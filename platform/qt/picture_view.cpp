#include "platform/qt/picture_view.h"

#include <QPainter>
#include <QSvgRenderer>

#include "platform/qt/qt_text.h"
#include "platform/qt/twips.h"

namespace mirupot {

PictureView::PictureView(PictureId picture, std::optional<QColor> back, double scale,
                         QWidget* parent)
    : QWidget(parent), back_(back), scale_(scale), renderer_(new QSvgRenderer(this)) {
    setPicture(picture);
}

void PictureView::setPicture(PictureId picture) {
    picture_ = picture;
    if (picture == PictureId::None)
        renderer_->load(QByteArray());
    else
        renderer_->load(QStringLiteral(":/pictures/") + toQString(pictureFileName(picture)));
    update();
}

void PictureView::setScale(double scale) {
    scale_ = scale;
    update();
}

void PictureView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (back_) painter.fillRect(rect(), *back_);
    if (!renderer_->isValid()) return;
    // The artwork's own size is in pixels at 15 twips each, like the layouts' places.
    const QSize natural = renderer_->defaultSize();
    const QRect target(0, 0, toPixels(natural.width() * kTwipsPerPixel, scale_),
                       toPixels(natural.height() * kTwipsPerPixel, scale_));
    painter.setRenderHint(QPainter::Antialiasing);
    renderer_->render(&painter, target);
}

}  // namespace mirupot
