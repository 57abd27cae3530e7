#include "platform/qt/picture_view.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <map>
#include <tuple>

#include "platform/qt/qt_text.h"
#include "platform/qt/twips.h"

namespace mirupot {

namespace {

// Every picture is shown by several controls in several windows; each is rendered from its SVG
// once per size and pixel ratio, not on every paint.
class PictureCache {
  public:
    QSize naturalSize(PictureId picture) {
        if (const auto found = natural_.find(picture); found != natural_.end())
            return found->second;
        return natural_[picture] = QSvgRenderer(resourcePath(picture)).defaultSize();
    }

    const QPixmap& rendered(PictureId picture, QSize size, qreal pixelRatio) {
        const auto key = std::make_tuple(picture, size.width(), size.height(), pixelRatio);
        if (const auto found = rendered_.find(key); found != rendered_.end()) return found->second;
        QPixmap pixmap(size * pixelRatio);
        pixmap.fill(Qt::transparent);
        {
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            QSvgRenderer(resourcePath(picture)).render(&painter, QRectF(QPointF(), pixmap.size()));
        }
        pixmap.setDevicePixelRatio(pixelRatio);
        return rendered_[key] = pixmap;
    }

  private:
    static QString resourcePath(PictureId picture) {
        return QStringLiteral(":/pictures/") + toQString(pictureFileName(picture));
    }

    std::map<PictureId, QSize> natural_;
    std::map<std::tuple<PictureId, int, int, qreal>, QPixmap> rendered_;
};

PictureCache& pictureCache() {
    static PictureCache cache;
    return cache;
}

}  // namespace

PictureView::PictureView(PictureId picture, std::optional<QColor> back, double scale,
                         QWidget* parent)
    : QWidget(parent), picture_(picture), back_(back), scale_(scale) {}

void PictureView::setPicture(PictureId picture) {
    if (picture == picture_) return;
    picture_ = picture;
    update();
}

void PictureView::setScale(double scale) {
    scale_ = scale;
    update();
}

void PictureView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (back_) painter.fillRect(rect(), *back_);
    if (picture_ == PictureId::None) return;
    // The artwork's own size is in pixels at 15 twips each, like the layouts' places.
    const QSize natural = pictureCache().naturalSize(picture_);
    if (natural.isEmpty()) return;
    const QSize size(toPixels(natural.width() * kTwipsPerPixel, scale_),
                     toPixels(natural.height() * kTwipsPerPixel, scale_));
    painter.drawPixmap(QPoint(0, 0), pictureCache().rendered(picture_, size, devicePixelRatioF()));
}

}  // namespace mirupot
