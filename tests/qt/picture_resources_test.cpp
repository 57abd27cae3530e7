/*
 * Checks that the pictures built into the program load, have their expected pixel sizes and draw
 * more than an empty image. One table feeds both tests: the first compares the loaded size, the
 * second renders onto a transparent image and counts pixels.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "platform/picture_id.h"
#include "platform/qt/qt_text.h"

namespace mirupot {
namespace {

struct PictureCase {
    PictureId picture;
    int width;
    int height;
};

// The sizes must equal the default size the SVG itself gives; at scale 4 the 71 by 78 entry is
// rendered 284 by 312.
constexpr PictureCase kPictures[] = {
    {PictureId::SmilingFace, 32, 32}, {PictureId::LaughingFace, 32, 32},
    {PictureId::PlainFace, 32, 32},   {PictureId::ArrowLeft, 32, 32},
    {PictureId::ArrowRight, 32, 32},  {PictureId::MultiplicationSign, 32, 32},
    {PictureId::EqualsSign, 32, 32},  {PictureId::RedCircleMark, 32, 32},
    {PictureId::Rabbit, 71, 78},      {PictureId::Bear, 64, 62},
    {PictureId::ProgramIcon, 48, 48},
};

class PictureResource : public ::testing::TestWithParam<PictureCase> {
  protected:
    QImage render(int scale) const {
        QSvgRenderer renderer(QStringLiteral(":/pictures/") +
                              toQString(pictureFileName(GetParam().picture)));
        QImage image(GetParam().width * scale, GetParam().height * scale,
                     QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised memory, so without the fill leftover bytes could pass
        // for drawn pixels.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        return image;
    }
};

TEST_P(PictureResource, LoadsFromTheProgramWithItsPixelSize) {
    QSvgRenderer renderer(QStringLiteral(":/pictures/") +
                          toQString(pictureFileName(GetParam().picture)));
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.defaultSize(), QSize(GetParam().width, GetParam().height));
}

TEST_P(PictureResource, DrawsSomethingAtOneAndFourTimesItsSize) {
    for (const int scale : {1, 4}) {
        SCOPED_TRACE(scale);
        const QImage image = render(scale);
        int opaque = 0;
        int colours = 0;
        QRgb first = image.pixel(image.width() / 2, image.height() / 2);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (qAlpha(pixel) > 200) ++opaque;
                if (pixel != first) ++colours;
            }
        }
        // Not blank, and more than one flat colour.
        EXPECT_GT(opaque, image.width() * image.height() / 10);
        // Counts pixels unlike the centre one, transparent ones included: at 32 by 32 it takes
        // more than 51 of them, and more than 102 opaque ones above.
        EXPECT_GT(colours, image.width() * image.height() / 20);
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, PictureResource, ::testing::ValuesIn(kPictures),
                         [](const auto& info) {
                             // googletest takes only letters, digits and underscores in a test
                             // name, so the name is cut before its dot.
                             std::string name(pictureFileName(info.param.picture));
                             return name.substr(0, name.find('.'));
                         });

}  // namespace
}  // namespace mirupot
