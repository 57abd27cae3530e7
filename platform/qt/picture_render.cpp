/*
 * Rasterises the SVG behind a picture id, either at given pixel sizes or at the artwork's own size
 * on a scaled board. Each call builds its own renderer, and an unreadable picture yields an empty
 * result.
 */
#include "platform/qt/picture_render.h"

#include <QPainter>
#include <QSvgRenderer>

#include "platform/qt/qt_text.h"
#include "platform/qt/twips.h"

namespace mirupot {

namespace {

QString resourcePath(PictureId picture) {
    return QStringLiteral(":/pictures/") + toQString(pictureFileName(picture));
}

QImage render(QSvgRenderer& renderer, QSize pixels) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage starts with undefined pixels, which would show around the shapes.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(), pixels));
    return image;
}

}  // namespace

std::vector<QImage> renderPicture(PictureId picture, const std::vector<QSize>& sizes) {
    QSvgRenderer renderer(resourcePath(picture));
    if (!renderer.isValid()) return {};
    std::vector<QImage> images;
    for (const QSize size : sizes) images.push_back(render(renderer, size));
    return images;
}

QImage renderPictureAtScale(PictureId picture, double scale, qreal pixelRatio) {
    if (picture == PictureId::None) return {};
    QSvgRenderer renderer(resourcePath(picture));
    const QSize natural = renderer.defaultSize();
    if (!renderer.isValid() || natural.isEmpty()) return {};
    const QSize size(toPixels(natural.width() * kTwipsPerPixel, scale),
                     toPixels(natural.height() * kTwipsPerPixel, scale));
    // Artwork 40 wide is 600 twips, 60 pixels at scale 1.5; at pixel ratio 2 the image is 120
    // wide, and setting the ratio on it makes it still paint as 60.
    QImage image = render(renderer, size * pixelRatio);
    image.setDevicePixelRatio(pixelRatio);
    return image;
}

}  // namespace mirupot
