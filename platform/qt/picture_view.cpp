#include "platform/qt/picture_view.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include "platform/qt/early_task.h"
#include "platform/qt/picture_render.h"

namespace mirupot {

namespace {

// Every picture is shown by several controls in several windows; each is rendered from its SVG
// once per scale and pixel ratio, not on every paint. A view asks for its picture when it is
// made, so that the rendering may run on another thread while the window is still being built;
// the first paint takes the image.
class PictureCache {
  public:
    void prepare(PictureId picture, double scale, qreal pixelRatio) {
        Entry& entry = entries_[{picture, scale, pixelRatio}];
        if (entry.pixmap || entry.image) return;
        entry.image = std::make_unique<EarlyTask<QImage>>(
            [=] { return renderPictureAtScale(picture, scale, pixelRatio); });
    }

    const QPixmap& pixmap(PictureId picture, double scale, qreal pixelRatio) {
        Entry& entry = entries_[{picture, scale, pixelRatio}];
        if (!entry.pixmap) {
            entry.pixmap =
                QPixmap::fromImage(entry.image ? std::move(entry.image->get())
                                               : renderPictureAtScale(picture, scale, pixelRatio));
            entry.image.reset();
        }
        return *entry.pixmap;
    }

    // Drops the renderings not begun and waits for those under way.
    void settle() {
        for (auto& [key, entry] : entries_) entry.image.reset();
    }

  private:
    struct Entry {
        std::unique_ptr<EarlyTask<QImage>> image;
        std::optional<QPixmap> pixmap;
    };

    std::map<std::tuple<PictureId, double, qreal>, Entry> entries_;
};

PictureCache& pictureCache() {
    static PictureCache cache;
    // No rendering may outlive the application: Qt's resources and fonts go with it.
    static const bool settled = [] {
        qAddPostRoutine([] { cache.settle(); });
        return true;
    }();
    (void)settled;
    return cache;
}

}  // namespace

PictureView::PictureView(PictureId picture, std::optional<QColor> back, double scale,
                         QWidget* parent)
    : QWidget(parent), picture_(picture), back_(back), scale_(scale) {
    if (picture_ != PictureId::None) pictureCache().prepare(picture_, scale_, devicePixelRatioF());
}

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
    const QPixmap& pixmap = pictureCache().pixmap(picture_, scale_, devicePixelRatioF());
    if (!pixmap.isNull()) painter.drawPixmap(QPoint(0, 0), pixmap);
}

}  // namespace mirupot
