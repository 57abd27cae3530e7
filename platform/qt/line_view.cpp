/*
 * Draws a line given in twips, either straight onto a painter or as a widget covering just the
 * line's pixel span. Both go through one paint function that converts the original end points at
 * the current scale, so rounding does not build up over resizes.
 */
#include "platform/qt/line_view.h"

#include <QPainter>

#include "platform/qt/twips.h"

namespace mirupot {

void paintTwipsLine(QPainter& painter, QPoint from, QPoint to, QColor colour, double scale) {
    const QRect span = toPixelSpan(from.x(), from.y(), to.x(), to.y(), scale);
    // The game's rules and brackets run straight across or down: the span is the line.
    if (from.x() == to.x() || from.y() == to.y()) {
        painter.fillRect(span, colour);
        return;
    }
    const int width = lineWidth(scale);
    // A pen is centred on its path, so both ends move half a width right and down: a width of 3
    // shifts them by 1.5.
    const QPointF half(width / 2.0, width / 2.0);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(QPointF(toPixelPoint(from.x(), from.y(), scale)) + half,
                     QPointF(toPixelPoint(to.x(), to.y(), scale)) + half);
    painter.restore();
}

LineView::LineView(QPoint from, QPoint to, QColor colour, QWidget* parent)
    : QWidget(parent), from_(from), to_(to), colour_(colour) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setScale(1);
}

void LineView::setScale(double scale) {
    scale_ = scale;
    setGeometry(toPixelSpan(from_.x(), from_.y(), to_.x(), to_.y(), scale));
    update();
}

void LineView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The end points are relative to the parent: for a widget at (40, 10), the parent's (40, 10)
    // lands on the widget's own (0, 0).
    painter.translate(-pos());
    paintTwipsLine(painter, from_, to_, colour_, scale_);
}

}  // namespace mirupot
