/*
 * Turns a document measured in millimetres into painter calls on a paged device. The device is
 * prepared before painting begins; painting then builds one scale from the page area as it stands
 * and sends each shape through the paint overload for its type. Positions, line widths and font
 * sizes share that scale's shrink factor, so the page keeps its proportions.
 */
#include "platform/qt/print_painter.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <algorithm>
#include <variant>

#include "platform/qt/font_setup.h"
#include "platform/qt/qt_alignment.h"
#include "platform/qt/qt_colour.h"
#include "platform/qt/qt_text.h"

namespace mirupot {

namespace {

constexpr double kMillimetresPerInch = 25.4;

// Millimetres of the document to the device's pixels, its origin the corner of the area inside
// the margins; the whole page shrunk to fit that area where the paper chosen is smaller than A4.
class PageScale {
  public:
    // The tighter direction decides and 1.0 caps it, so larger paper never enlarges the page: an
    // area 0.7 times the needed width and 0.8 times the height gives 0.7. At 600 dpi with a factor
    // of 1, 25.4 mm becomes 600 pixels.
    explicit PageScale(const QPaintDevice& device)
        : fit_(std::min({1.0, device.widthMM() / kPrintWidth, device.heightMM() / kPrintHeight})),
          xPixels_(device.logicalDpiX() / kMillimetresPerInch * fit_),
          yPixels_(device.logicalDpiY() / kMillimetresPerInch * fit_) {}

    QRectF rect(double x, double y, double width, double height) const {
        return {x * xPixels_, y * yPixels_, width * xPixels_, height * yPixels_};
    }
    QPointF point(double x, double y) const { return {x * xPixels_, y * yPixels_}; }
    double thickness(double millimetres) const { return millimetres * xPixels_; }
    // Only the shrink applies here, since Qt converts point sizes to pixels by the device's
    // resolution itself.
    double points(double points) const { return points * fit_; }

  private:
    // Must stay declared first: members are initialised in declaration order, and the other two
    // are computed from it.
    double fit_;
    double xPixels_;
    double yPixels_;
};

QPen pen(const PageScale& scale, double lineWidth, Colour ink) {
    QPen pen(toQColor(ink));
    pen.setWidthF(scale.thickness(lineWidth));
    // Flat caps end a line exactly at its end points, and mitred joins keep box corners square.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

void paint(QPainter& painter, const PageScale& scale, const PrintBox& box) {
    painter.setPen(pen(scale, box.lineWidth, box.ink));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(scale.rect(box.x, box.y, box.width, box.height));
}

void paint(QPainter& painter, const PageScale& scale, const PrintLine& line) {
    painter.setPen(pen(scale, line.lineWidth, line.ink));
    painter.drawLine(scale.point(line.x1, line.y1), scale.point(line.x2, line.y2));
}

void paint(QPainter& painter, const PageScale& scale, const PrintText& text) {
    QFont font = layoutFont(text.font, 1);
    // Replaces whatever size layoutFont set, so that text shrinks with the boxes around it.
    font.setPointSizeF(scale.points(text.font.points));
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(
        scale.rect(text.x, text.y, text.width, text.height),
        static_cast<int>(horizontal(text.alignment) | Qt::AlignVCenter) | Qt::TextSingleLine,
        toQString(text.text));
}

}  // namespace

void preparePrintDevice(QPagedPaintDevice& device, const PrintDocument& document) {
    // A printer takes its document name in the print module, which alone knows its type.
    if (auto* pdf = dynamic_cast<QPdfWriter*>(&device)) pdf->setTitle(toQString(document.title));
    device.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                    QMarginsF(kPrintMargin, kPrintMargin, kPrintMargin, kPrintMargin),
                    QPageLayout::Millimeter));
}

bool paintPrintDocument(QPagedPaintDevice& device, const PrintDocument& document) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    painter.setRenderHint(QPainter::Antialiasing);
    const PageScale scale(device);
    for (std::size_t i = 0; i < document.pages.size(); ++i) {
        // The device starts on its first page, so a new one is asked for only between pages;
        // asking at index 0 would put a blank sheet in front.
        if (i > 0 && !device.newPage()) return false;
        for (const PrintShape& shape : document.pages[i].shapes)
            std::visit([&](const auto& drawn) { paint(painter, scale, drawn); }, shape);
    }
    return painter.end();
}

}  // namespace mirupot
