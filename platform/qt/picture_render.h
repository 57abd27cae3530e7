#pragma once

#include <QImage>
#include <QSize>
#include <vector>

#include "platform/picture_id.h"

namespace mirupot {

// Images, unlike pixmaps, may be made on any thread: these may run beside the GUI thread.

// The picture drawn to fill an image of each of those sizes in device pixels, transparent around
// its shapes; none if it cannot be read.
std::vector<QImage> renderPicture(PictureId picture, const std::vector<QSize>& sizes);

// The picture at its own size (a pixel of the artwork is 15 twips) on a board of that scale, for
// a screen of that pixel ratio; a null image for no picture.
QImage renderPictureAtScale(PictureId picture, double scale, qreal pixelRatio);

}  // namespace mirupot
